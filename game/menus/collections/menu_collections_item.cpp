/*
 * Drives one card that a pooled row reuses for different units. Init caches the card's components
 * and the menu parts below it, OnCollect and OnRecycle pass the menu's open and close hooks on to
 * those parts, and Set paints a unit or hides the card. Init has to come first, since Set relies
 * on the context and canvas group it stores.
 */
#include "game/menus/collections/menu_collections_item.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/menu_manager.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuCollectionsItem::Init(const SMenuManagerContext* pContext)
{
    context = pContext;
    rectTransform = &Platform::CRectTransform::Of(Object());
    canvasGroup = Object().GetComponent<Platform::CCanvasGroup>();
    menuParts.clear();
    Object().GetComponentsInChildren<VelmoEngine::IMenuPart>(menuParts, true);
    // Each hook is an interface of its own that a part may or may not implement, hence the casts.
    for (VelmoEngine::IMenuPart* part : menuParts)
        if (auto* initable = dynamic_cast<VelmoEngine::IMenuPartInit*>(part))
            initable->InitMenuPart();
    // The null upgrades make the card show base statistics, because CUiStatistic then keeps its
    // multiplier at 1.
    if (unit != nullptr)
        unit->Init({context != nullptr ? context->Resources : nullptr, nullptr});
}

void CMenuCollectionsItem::OnCollect()
{
    // Two separate passes, so every part has had its open-start hook before the first open-end
    // hook runs. OnRecycle keeps the same order for closing.
    for (VelmoEngine::IMenuPart* part : menuParts)
        if (auto* hook = dynamic_cast<VelmoEngine::IMenuPartOpenStart*>(part))
            hook->OnMenuOpenStart();
    for (VelmoEngine::IMenuPart* part : menuParts)
        if (auto* hook = dynamic_cast<VelmoEngine::IMenuPartOpenEnd*>(part))
            hook->OnMenuOpenEnd();
}

void CMenuCollectionsItem::OnRecycle()
{
    for (VelmoEngine::IMenuPart* part : menuParts)
        if (auto* hook = dynamic_cast<VelmoEngine::IMenuPartCloseStart*>(part))
            hook->OnMenuCloseStart();
    for (VelmoEngine::IMenuPart* part : menuParts)
        if (auto* hook = dynamic_cast<VelmoEngine::IMenuPartCloseEnd*>(part))
            hook->OnMenuCloseEnd();
}

void CMenuCollectionsItem::Set(const std::optional<CMenuCollectionsItemData>& item)
{
    data = item;
    // An empty card is hidden through its canvas group alone; its picture and lock keep their last
    // state until a unit is set again.
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, item.has_value());
    if (!item)
        return;
    if (unit != nullptr)
        unit->Repaint(item->Unit);
    // Without player data or resources the card is shown unlocked.
    const bool locked = context != nullptr && context->PlayerData != nullptr &&
                        context->Resources != nullptr &&
                        IsLocked(*item, *context->PlayerData, *context->Resources);
    VelmoEngine::CExtension::SetActiveObject(lockedGraphics, locked);
    // The height is reduced relative to its current value, so the flag limits this to once per
    // card; otherwise each new boss on a reused card would take off another 120 units.
    if (item->IsBoss && !downSized && rectTransform != nullptr)
    {
        downSized = true;
        rectTransform->SetSizeDelta(rectTransform->SizeDelta() - glm::vec2(0.0f, kDownsizeHeightBoss));
    }
}

bool CMenuCollectionsItem::IsLocked(const CMenuCollectionsItemData& item,
                                    const CPlayerDataManager& playerData, const CResources& resources)
{
    if (item.IsBoss)
    {
        const CConfigBoss* boss = resources.Bosses().GetConfig(item.Unit, false);
        // A boss of level 5 is locked at player level 4 and open from level 5. A boss without a
        // record counts as open, while an ant without one counts as locked.
        return boss != nullptr && playerData.Progress().Level() < boss->Level();
    }
    const CConfigUnit* config = resources.Units().GetConfig(item.Unit, false);
    // Compares unit ids as numbers, which relies on the kinds of one type having ascending ids: if
    // the best unit has id 12, then 12 is open and 13 is locked.
    return config == nullptr || ToInt(playerData.Units().GetHighestUnit(config->Type())) < ToInt(item.Unit);
}
}  // namespace Pexora
