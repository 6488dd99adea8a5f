/*
 * Shows or hides one unit's picture and rank, for slots and for the icon that follows a drag.
 * activeUnit doubles as the occupancy mark: None means hidden and, in a slot, free.
 */
#include "game/interface/inventory/menu_arena_inventory_unit.h"

#include "engine/foundation/core/extension.h"
#include "game/interface/widgets/ui_tier.h"
#include "game/model/config/resources.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CMenuArenaInventoryUnit::Init(const SUnitBadgeData& badgeData)
{
    data = badgeData;
    icon.Init(nullptr);
    if (tier != nullptr)
        tier->Init(data);
    // Starts out empty, so the slot counts as free until InitData names a unit.
    Release();
}

void CMenuArenaInventoryUnit::InitData(EUnit unit)
{
    activeUnit = unit;
    const CConfigUnit* config = data.Resources != nullptr ? data.Resources->Units().GetConfig(unit) : nullptr;
    if (config != nullptr)
        icon.SetSprite(Platform::SpriteIdOf(config->Icon()));
    if (tier != nullptr)
        tier->Set(unit);
    SetState(true);
}

void CMenuArenaInventoryUnit::UpdatePosition(glm::vec2 screenPoint)
{
    Platform::CRectTransform& rect = Platform::CRectTransform::Of(Object());
    const Platform::CRectTransform* parent = rect.ParentRect();
    if (parent == nullptr)
        return;
    // Without a local point the icon stays where it was.
    if (const std::optional<glm::vec2> local = parent->ScreenToLocal(screenPoint))
    {
        // Anchored at the parent's centre.
        const Platform::SRect& area = parent->Rect();
        // For a parent spanning (-50, -20) to (150, 20) the centre is (50, 0), so local (70, 10)
        // becomes (20, 10).
        rect.SetAnchoredPosition(*local - (area.Min + area.Max) * 0.5f);
    }
}

void CMenuArenaInventoryUnit::Release()
{
    activeUnit = EUnit::None;
    SetState(false);
}

void CMenuArenaInventoryUnit::SetState(bool state)
{
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
}
}  // namespace Pexora
