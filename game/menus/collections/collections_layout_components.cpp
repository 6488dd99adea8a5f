/*
 * Connects the collections' component classes to the names that layout files use for them. Each
 * Bind function reads the fields of one layout entry into the public designer fields of its
 * component, and registration pairs a class with its name and its Bind function. Unregistering
 * works from a separate list of the same names.
 */
#include "game/menus/collections/collections_layout_components.h"

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/layout_field_helpers.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/menus/collections/menu_collections.h"
#include "game/menus/collections/menu_collections_item_row.h"
#include "game/menus/collections/menu_collections_pool_handler.h"
#include "game/menus/collections/menu_collections_tab_button.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;

// None is not among the accepted names, so a value that is still None after the read is reported
// as an error. Lists and tabs both need a real type, because CMenuCollections shows them by
// comparing it with the selected one; with None they would match neither tab.
void CollectionType(const CLayoutFields& f, std::string_view key, ECollectionType& out)
{
    f.Enum(key, out, {{"Ants", ECollectionType::Ants}, {"Bosses", ECollectionType::Bosses}});
    if (out == ECollectionType::None)
        f.Fail(Platform::Format("\"{0}\" must be Ants or Bosses", key));
}

// The registry gets a single function for this class, so the fields of the base menu have to be
// bound from here as well.
void BindCollections(CMenuCollections& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    menu.tabButtonInactiveParent = f.Node("tabButtonInactiveParent", true);
    menu.tabButtonActiveParent = f.Node("tabButtonActiveParent", true);
    f.Field("activeTabColor", menu.activeTabColor);
    f.Field("inactiveTabColor", menu.inactiveTabColor);
}

void BindPoolHandler(CMenuCollectionsPoolHandler& list, const CLayoutFields& f)
{
    CollectionType(f, "collectionType", list.collectionType);
    f.Required("rowTemplate", list.rowTemplate);
}

void BindTabButton(CMenuCollectionsTabButton& tab, const CLayoutFields& f)
{
    CollectionType(f, "buttonType", tab.buttonType);
    LayoutFields::Image(f, "icon", tab.icon);
    LayoutFields::Text(f, "text", tab.text);
    f.Component("bgImage", tab.bgImage);
    tab.lockGraphics = f.Node("lockGraphics", true);
    f.Component("button", tab.button);
}

// The row checks both cards for null before each use, so a row with one card works too.
void BindRow(CMenuCollectionsItemRow& row, const CLayoutFields& f)
{
    f.Component("item1", row.item1);
    f.Component("item2", row.item2);
}

void BindItem(CMenuCollectionsItem& item, const CLayoutFields& f)
{
    f.Component("unit", item.unit);
    item.lockedGraphics = f.Node("lockedGraphics", true);
}

// Has to hold the same names as the registrations below: a type missing here would stay registered
// after UnregisterCollectionsLayoutComponents.
const char* const kTypes[] = {"CMenuCollections", "CMenuCollectionsPoolHandler", "CMenuCollectionsTabButton",
                              "CMenuCollectionsItemRow", "CMenuCollectionsItem"};
}  // namespace

void RegisterCollectionsLayoutComponents()
{
    // The string is the name written in layout files, so changing it means changing every layout
    // that uses it.
    CLayoutComponentRegistry::Register<CMenuCollections>("CMenuCollections", BindCollections);
    CLayoutComponentRegistry::Register<CMenuCollectionsPoolHandler>("CMenuCollectionsPoolHandler",
                                                                    BindPoolHandler);
    CLayoutComponentRegistry::Register<CMenuCollectionsTabButton>("CMenuCollectionsTabButton", BindTabButton);
    CLayoutComponentRegistry::Register<CMenuCollectionsItemRow>("CMenuCollectionsItemRow", BindRow);
    CLayoutComponentRegistry::Register<CMenuCollectionsItem>("CMenuCollectionsItem", BindItem);
}

void UnregisterCollectionsLayoutComponents()
{
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
}
}  // namespace Pexora
