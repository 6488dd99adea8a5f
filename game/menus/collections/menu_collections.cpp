/*
 * Keeps the lists and the tab buttons of the collections menu in step with one selected type. Init
 * gathers both from the child objects and hands them what they need; SetCollections then shows
 * those whose type equals the selected one and switches the others off.
 */
#include "game/menus/collections/menu_collections.h"

#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/menus/collections/menu_collections_pool_handler.h"
#include "game/menus/collections/menu_collections_tab_button.h"
#include "platform/object/object.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuCollections::Init(VelmoEngine::CMenuManagerBase* manager)
{
    // With a manager of another class, context keeps its earlier value, null at first, and the
    // lists are given that.
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    collections.clear();
    Object().GetComponentsInChildren<CMenuCollectionsPoolHandler>(collections, true);
    for (CMenuCollectionsPoolHandler* list : collections)
        list->Init(context);
    tabButtons.clear();
    Object().GetComponentsInChildren<CMenuCollectionsTabButton>(tabButtons, true);
    for (CMenuCollectionsTabButton* button : tabButtons)
        button->Init(*this, tabButtonInactiveParent, tabButtonActiveParent);
    return CMenuPexora::Init(manager);
}

void CMenuCollections::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    if (context != nullptr && context->Screen != nullptr)
        context->Screen->ShowBackground(EBattleResult::Victory, nullptr);
    // Every opening starts on the ants, whichever tab was shown last.
    SetCollections(ECollectionType::Ants);
}

void CMenuCollections::SetCollections(ECollectionType type)
{
    shown = type;
    for (CMenuCollectionsPoolHandler* list : collections)
        list->SetShown(list->collectionType == type);
    for (CMenuCollectionsTabButton* button : tabButtons)
        button->SetActive(button->buttonType == type);
}
}  // namespace Pexora
