/*
 * Connects the offer menus and their parts to the layout system: each type is registered under a
 * name together with a function that fills its members from the fields of a layout. The three
 * menus bind the shared base menu's fields first and then their own parts; smaller parts are bound
 * by lambdas at the point of registration. The quoted field names are the contract with the layout
 * files, so renaming one breaks layouts that use it, while renaming a C++ member does not.
 * Registration and removal go by the same type names, which are kept in two places.
 */
#include "game/interface/arena_offers/arena_offers_layout_components.h"

#include <string_view>

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "game/interface/ant_for_free/menu_ant_for_free.h"
#include "game/interface/ant_for_free/menu_ant_for_free_claim_button.h"
#include "game/interface/ant_for_free/menu_ant_for_free_pool.h"
#include "game/interface/ant_for_free/menu_ant_for_free_pool_unit.h"
#include "game/interface/bonus_income/menu_bonus_income.h"
#include "game/interface/bonus_income/menu_bonus_income_claim_button.h"
#include "game/interface/bonus_income/menu_bonus_income_reward_visual.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/layout_field_helpers.h"
#include "game/interface/support_pack/menu_support_pack.h"
#include "game/interface/support_pack/menu_support_pack_ad_button.h"
#include "game/interface/support_pack/menu_support_pack_crystals_button.h"
#include "game/interface/ui_number.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/interface/widgets/ui_unit.h"
#include "platform/core/format.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Pexora
{
namespace
{
using LayoutFields::Image;
using LayoutFields::NamedComponents;
using LayoutFields::OptionalRect;
using LayoutFields::Text;
using LayoutFields::Transform;
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;

// Read only by UnregisterArenaOffersLayoutComponents. It must hold the same ten names that
// RegisterArenaOffersLayoutComponents uses: a type registered there but absent here would stay
// registered after the removal.
const char* const kTypes[] = {"CMenuSupportPack",
                              "CMenuSupportPackAdButton",
                              "CMenuSupportPackCrystalsButton",
                              "CMenuAntForFree",
                              "CMenuAntForFreePool",
                              "CMenuAntForFreePoolUnit",
                              "CMenuAntForFreeClaimButton",
                              "CMenuBonusIncome",
                              "CMenuBonusIncomeClaimButton",
                              "CMenuBonusIncomeRewardVisual"};

// The ad icon and the label that makes room for it.
void AdClaimLook(const CLayoutFields& f, CAdClaimLook& look, VelmoEngine::CUiText& text)
{
    Image(f, "icon", look.icon);
    Text(f, "text", text);
    // The same "text" field is read twice, once for the text widget and once for its rectangle, so
    // both refer to one layout entry.
    OptionalRect(f, "text", look.textRect);
}

void BindSupportPack(CMenuSupportPack& c, const CLayoutFields& f)
{
    // The base fields come first here and in the other two menus; without this call the members
    // bound by BindMenuPexora would be left at their defaults.
    BindMenuPexora(c, f);
    NamedComponents(f, "crystalsButton", c.crystalsButton, "adButton", c.adButton, "bestUnit", c.bestUnit,
                    "coinsBonus", c.coinsBonus);
}

void BindAntForFree(CMenuAntForFree& c, const CLayoutFields& f)
{
    BindMenuPexora(c, f);
    NamedComponents(f, "pool", c.pool, "claimButton", c.claimButton);
}

// Components fills the list and gives the number found, which is checked against antCount so that
// a layout with too few or too many cards is reported while it is being bound.
void BindAntForFreePool(CMenuAntForFreePool& c, const CLayoutFields& f)
{
    // The menu always offers a basic, a middle and a best ant.
    if (f.Components("candidates", c.candidates) != CMenuAntForFreePool::antCount)
        f.Fail(Platform::Format("\"candidates\" must list the {0} candidate cards",
                                CMenuAntForFreePool::antCount));
}

void BindBonusIncome(CMenuBonusIncome& c, const CLayoutFields& f)
{
    BindMenuPexora(c, f);
    NamedComponents(f, "claimButton", c.claimButton, "reward", c.reward);
}
}  // namespace

void RegisterArenaOffersLayoutComponents()
{
    CLayoutComponentRegistry::Register<CMenuSupportPack>("CMenuSupportPack", BindSupportPack);
    CLayoutComponentRegistry::Register<CMenuSupportPackAdButton>(
        "CMenuSupportPackAdButton",
        [](CMenuSupportPackAdButton& c, const CLayoutFields& f)
        {
            // This button holds its icon and text directly rather than in a CAdClaimLook, so it
            // binds them without the shared helper and has no text rectangle to fill.
            Image(f, "icon", c.icon);
            Text(f, "text", c.text);
            f.Component("button", c.button);
        });
    CLayoutComponentRegistry::Register<CMenuSupportPackCrystalsButton>(
        "CMenuSupportPackCrystalsButton",
        [](CMenuSupportPackCrystalsButton& c, const CLayoutFields& f)
        {
            Text(f, "price", c.price);
            f.Component("button", c.button);
        });
    CLayoutComponentRegistry::Register<CMenuAntForFree>("CMenuAntForFree", BindAntForFree);
    CLayoutComponentRegistry::Register<CMenuAntForFreePool>("CMenuAntForFreePool", BindAntForFreePool);
    CLayoutComponentRegistry::Register<CMenuAntForFreePoolUnit>(
        "CMenuAntForFreePoolUnit",
        [](CMenuAntForFreePoolUnit& c, const CLayoutFields& f)
        {
            NamedComponents(f, "card", c.card, "canvasGroup", c.canvasGroup);
            // Read through the optional helper, unlike the card and the canvas group, so a layout
            // may leave it out.
            OptionalRect(f, "wrapper", c.wrapper);
        });
    CLayoutComponentRegistry::Register<CMenuAntForFreeClaimButton>(
        "CMenuAntForFreeClaimButton",
        [](CMenuAntForFreeClaimButton& c, const CLayoutFields& f)
        {
            // The look takes the icon and the text's rectangle, while the text itself belongs to
            // the button.
            AdClaimLook(f, c.look, c.text);
            f.Component("button", c.button);
        });
    CLayoutComponentRegistry::Register<CMenuBonusIncome>("CMenuBonusIncome", BindBonusIncome);
    CLayoutComponentRegistry::Register<CMenuBonusIncomeClaimButton>(
        "CMenuBonusIncomeClaimButton",
        [](CMenuBonusIncomeClaimButton& c, const CLayoutFields& f)
        {
            AdClaimLook(f, c.look, c.text);
            f.Component("button", c.button);
        });
    CLayoutComponentRegistry::Register<CMenuBonusIncomeRewardVisual>(
        "CMenuBonusIncomeRewardVisual",
        [](CMenuBonusIncomeRewardVisual& c, const CLayoutFields& f)
        {
            f.Component("label", c.label);
            Transform(f, "particleSource", c.particleSource);
        });
}

void UnregisterArenaOffersLayoutComponents()
{
    // Removal goes by name alone, so the bind functions play no part in it.
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
}
}  // namespace Pexora
