/*
 * Switches a collections tab between its active and inactive look and answers presses on it. Init
 * must run first, since it stores the menu and the two parents that the other methods use. Opening
 * the menu then refreshes the lock, and a press either selects the tab through the menu or shows a
 * tooltip with the required level.
 */
#include "game/menus/collections/menu_collections_tab_button.h"

#include <string>

#include "engine/foundation/core/extension.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/menu_manager.h"
#include "game/menus/collections/menu_collections.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"

namespace Pexora
{
namespace
{
constexpr const char* kLockedKey = "Menu.Collections.Bosses.Locked";
}  // namespace

void CMenuCollectionsTabButton::Init(CMenuCollections& menu, Platform::CObject* inactiveParent,
                                     Platform::CObject* activeParent)
{
    isLocked = false;
    parentMenu = &menu;
    tabButtonInactiveParent = inactiveParent;
    tabButtonActiveParent = activeParent;
    text.Init();
    if (button != nullptr)
        button->AddAction([this] { OnClick(); });
}

void CMenuCollectionsTabButton::OnMenuOpenStart()
{
    if (buttonType == ECollectionType::Bosses && parentMenu != nullptr)
        if (const SMenuManagerContext* context = parentMenu->Context();
            context != nullptr && context->PlayerData != nullptr && context->Resources != nullptr)
        {
            const CConfigBoss* first = context->Resources->Bosses().GetConfig(EUnit::Boss_01_Spider, false);
            // Without a config the required level is 0, so a player at level 0 or above is not
            // locked out. With a first boss at level 5, a player at level 4 finds the tab locked
            // and one at level 5 does not.
            lockLevel = first != nullptr ? first->Level() : 0;
            isLocked = context->PlayerData->Progress().Level() < lockLevel;
        }
    // Runs for every tab type; the others keep the false set in Init, so their lock graphics are
    // switched off.
    VelmoEngine::CExtension::SetActiveObject(lockGraphics, isLocked);
}

void CMenuCollectionsTabButton::SetActive(bool state)
{
    if (Platform::CObject* parent = state ? tabButtonActiveParent : tabButtonInactiveParent)
        Object().Transform().SetParent(&parent->Transform(), true);
    if (bgImage != nullptr)
        bgImage->SetImage(state ? kActiveImage : kInactiveImage);
    if (parentMenu != nullptr)
    {
        const glm::vec4& color = state ? parentMenu->activeTabColor : parentMenu->inactiveTabColor;
        icon.SetColor(color);
        text.SetColor(color);
    }
}

void CMenuCollectionsTabButton::OnClick()
{
    if (parentMenu == nullptr)
        return;
    parentMenu->PlaySound(EAudio::Click);
    // The text names the level at which the first boss is fought.
    if (isLocked)
        parentMenu->ShowTooltip(kLockedKey, {std::to_string(lockLevel)});
    else
        parentMenu->OnButtonClick(buttonType);
}
}  // namespace Pexora
