/*
 * Ties the treasure hunt's component types to the layout system. Registration pairs each type's
 * name with a bind function, and that function copies named layout fields into the component's
 * public members. Templates, parent nodes, buttons and labels therefore reach the components from
 * layout data instead of being looked up in menu code. Types without fields share an empty binder,
 * and unregistering walks a separate list of the same names.
 */
#include "game/menus/treasure_hunt/treasure_hunt_layout_components.h"

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/layout_field_helpers.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_decoration.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_item.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_item_button.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_pool_handler.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Pexora
{
namespace
{
using LayoutFields::Image;
using LayoutFields::Text;
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;

// The fields shared with other menus are left to BindMenuPexora, so only the exit button is bound
// here.
void BindMenu(CMenuTreasureHunt& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    f.Component("exitButton", menu.exitButton);
}

// Cart, rail and stone each come as a pair, a template and the parent node for that kind. The
// templates go through Required, unlike the other fields.
void BindPoolHandler(CMenuTreasureHuntPoolHandler& list, const CLayoutFields& f)
{
    f.Required("cartTemplate", list.cartTemplate);
    f.Required("railTemplate", list.railTemplate);
    f.Required("stoneTemplate", list.stoneTemplate);
    list.cartsParent = f.Node("cartsParent", true);
    list.railsParent = f.Node("railsParent", true);
    list.stonesParent = f.Node("stonesParent", true);
    f.Component("allRewardClaimedCg", list.allRewardClaimedCg);
    Text(f, "timer", list.timer);
}

void BindItem(CMenuTreasureHuntItem& cart, const CLayoutFields& f)
{
    f.Component("currency", cart.currency);
    f.Component("currencyCg", cart.currencyCg);
    f.Component("unit", cart.unit);
    f.Component("unitCg", cart.unitCg);
    f.Component("claimButton", cart.claimButton);
    cart.markerHolder = f.Node("markerHolder", true);
}

void BindItemButton(CMenuTreasureHuntItemButton& button, const CLayoutFields& f)
{
    f.Component("button", button.button);
    Image(f, "adIcon", button.adIcon);
    Text(f, "text", button.text);
}

// Register takes a bind function for the type, so a component with nothing to bind still needs
// one. As a template it yields the exact signature for each such type.
template <typename T>
void NoFields(T&, const CLayoutFields&)
{
}

// Must hold the same strings as the Register calls below: a type registered there but left out
// here would stay registered after UnregisterTreasureHuntLayoutComponents.
const char* const kTypes[] = {"CMenuTreasureHunt",     "CMenuTreasureHuntPoolHandler",
                              "CMenuTreasureHuntItem", "CMenuTreasureHuntItemButton",
                              "CMenuTreasureHuntRail", "CMenuTreasureHuntStone"};
}  // namespace

// The string is the name layout data uses for the type, so renaming one means changing the layouts
// that use it and kTypes as well.
void RegisterTreasureHuntLayoutComponents()
{
    CLayoutComponentRegistry::Register<CMenuTreasureHunt>("CMenuTreasureHunt", BindMenu);
    CLayoutComponentRegistry::Register<CMenuTreasureHuntPoolHandler>("CMenuTreasureHuntPoolHandler",
                                                                     BindPoolHandler);
    CLayoutComponentRegistry::Register<CMenuTreasureHuntItem>("CMenuTreasureHuntItem", BindItem);
    CLayoutComponentRegistry::Register<CMenuTreasureHuntItemButton>("CMenuTreasureHuntItemButton",
                                                                    BindItemButton);
    CLayoutComponentRegistry::Register<CMenuTreasureHuntRail>("CMenuTreasureHuntRail",
                                                              NoFields<CMenuTreasureHuntRail>);
    CLayoutComponentRegistry::Register<CMenuTreasureHuntStone>("CMenuTreasureHuntStone",
                                                               NoFields<CMenuTreasureHuntStone>);
}

void UnregisterTreasureHuntLayoutComponents()
{
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
}
}  // namespace Pexora
