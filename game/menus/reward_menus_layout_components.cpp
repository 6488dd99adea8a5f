/*
 * Connects names in layout files to the members of the shop, upgrade, daily reward and offline
 * earnings components. Registration pairs a type name with a bind function; when a layout uses
 * that type, the function gets the component and its fields and fills in the component's pointers
 * and values. The bind functions keep no state of their own, so what they set lives in the
 * component. Unregistration works from a separate list of names, which has to stay in step with
 * the registrations.
 */
#include "game/menus/reward_menus_layout_components.h"

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/widgets/ui_submenu_skip_auto_interactable_button_behaviour.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/layout_field_helpers.h"
#include "game/interface/ui_number.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/menus/daily_rewards/menu_daily_rewards.h"
#include "game/menus/daily_rewards/menu_daily_rewards_highlight.h"
#include "game/menus/daily_rewards/menu_daily_rewards_template.h"
#include "game/menus/offline_earnings/menu_offline_earnings.h"
#include "game/menus/shop/menu_shop.h"
#include "game/menus/shop/menu_shop_coins.h"
#include "game/menus/shop/menu_shop_currency_pack_for_ad.h"
#include "game/menus/shop/menu_shop_currency_packs.h"
#include "game/menus/shop/menu_shop_lock_graphic.h"
#include "game/menus/upgrades/menu_upgrade.h"
#include "game/menus/upgrades/menu_upgrade_item.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;
using namespace LayoutFields;

// The menus in these bind functions go through BindMenuPexora first for the fields they share,
// then add their own. The quoted string is the name in the layout and the argument after it the
// member that receives it, so renaming one side means looking at the other.
void BindShop(CMenuShop& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    NamedComponents(f, "scrollRect", menu.scrollRect, "layoutGroup", menu.layoutGroup);
}

void BindShopCoins(CMenuShopCoins& item, const CLayoutFields& f)
{
    f.Component("coinsPackForAd", item.coinsPackForAd);
}

void BindShopCurrencyPacks(CMenuShopCurrencyPacks& item, const CLayoutFields& f)
{
    f.Components("currencyPacks", item.currencyPacks);
}

// The pack's identity and its ad source are separate fields, and nothing here checks that they
// belong together; the layout has to name a matching pair.
void BindShopPack(CMenuShopCurrencyPackForAd& pack, const CLayoutFields& f)
{
    f.Enum(
        "id", pack.Id,
        {{"SmallCoinsPack", EShopItem::SmallCoinsPack}, {"SmallCrystalPack", EShopItem::SmallCrystalPack}});
    // The spelling differs from the id above: the crystal pack is "SmallCrystalPack" as an id but
    // "SmallCrystalsPack" as an ad type. Copying one into the other names a value that its list
    // lacks.
    f.Enum("adType", pack.adType,
           {{"SmallCoinsPack", EAdSourceRewarded::SmallCoinsPack},
            {"SmallCrystalsPack", EAdSourceRewarded::SmallCrystalsPack}});
    NamedComponents(f, "currencyGraphics", pack.currencyGraphics, "lockGraphic", pack.lockGraphic, "button",
                    pack.button);
    Image(f, "buttonImage", pack.buttonImage);
    Image(f, "adIcon", pack.adIcon);
    Text(f, "buttonText", pack.buttonText);
    // The same layout name is read twice, once for the text and once for its rectangle, so both
    // members come from one entry.
    Rect(f, "buttonText", pack.buttonTextRect);
    pack.markerHolder = f.Node("markerHolder", true);
    std::string waveMaterial;
    // The field is read first, even in a check-only pass, so the check still sees it; the material
    // is built only in a real bind. Without the field the pack keeps whatever material it had.
    if (f.Field("waveMaterial", waveMaterial) && !f.IsCheckOnly())
        pack.waveMaterial = std::make_shared<const Platform::CUiMaterial>(waveMaterial);
}

void BindShopLock(CMenuShopLockGraphic& lock, const CLayoutFields& f)
{
    lock.checkIcon = f.Node("checkIcon");
    Text(f, "infoText", lock.infoText);
}

void BindUpgrade(CMenuUpgrade& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    // Bound through Required, unlike the other references here, because the rows are made from
    // this template.
    f.Required("rowTemplate", menu.rowTemplate);
    menu.rowsParent = f.Node("rows", true);
}

void BindUpgradeRow(CMenuUpgradeItem& row, const CLayoutFields& f)
{
    Image(f, "icon", row.icon);
    Text(f, "labelName", row.labelName);
    Text(f, "labelDescription", row.labelDescription);
    f.Component("button", row.button);
    Text(f, "labelPrice", row.labelPrice);
    f.Component("slider", row.slider);
    Text(f, "labelProgress", row.labelProgress);
    f.Component("overlay", row.overlay);
    row.markerHolder = f.Node("markerHolder", true);
}

// Shared by the highlight and the single day, so both use the same two names in their layouts. A
// change to a name here affects both.
void BindRewardValue(SMenuDailyRewardsValue& value, const CLayoutFields& f)
{
    // Each name appears twice on purpose: one entry supplies the widget that shows the value and
    // also the canvas group on it. A layout therefore names "currency" and "unit" once, and the
    // object behind each name needs both components.
    NamedComponents(f, "currency", value.currency, "currency", value.currencyCg, "unit", value.unit, "unit",
                    value.unitCg);
}

void BindDailyRewards(CMenuDailyRewards& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    // Members ending in Cg take the plain name in the layout: "buttons" fills buttonsCg.
    NamedComponents(f, "highlight", menu.highlight, "buttons", menu.buttonsCg);
    Text(f, "comeBackTomorrowText", menu.comeBackTomorrowText);
    NamedComponents(f, "claimButton", menu.claimButton, "doubleClaimButton", menu.doubleClaimButton);
}

void BindDailyRewardsHighlight(CMenuDailyRewardsHighlight& highlight, const CLayoutFields& f)
{
    BindRewardValue(highlight.value, f);
    Text(f, "day", highlight.day);
    // The highlight calls its owned mark "owned", while a day calls it "alreadyOwned"; the two
    // layouts are not interchangeable.
    f.Component("owned", highlight.ownedCg);
    // Plain numbers from the layout, not references: one width for a currency reward and one for a
    // unit.
    f.Field("currencyWindowWidth", highlight.currencyWindowWidth);
    f.Field("unitWindowWidth", highlight.unitWindowWidth);
}

void BindDailyRewardsDay(CMenuDailyRewardsTemplate& day, const CLayoutFields& f)
{
    BindRewardValue(day.value, f);
    Text(f, "day", day.day);
    Image(f, "leafGlow", day.leafGlow);
    Image(f, "leafBg", day.leafBg);
    // A colour value read straight into the day, in contrast to the image references around it.
    f.Field("leafOwnedColor", day.leafOwnedColor);
    f.Component("alreadyOwned", day.alreadyOwnedCg);
}

void BindOfflineEarnings(CMenuOfflineEarnings& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    Transform(f, "particleSource", menu.particleSource);
    f.Component("block", menu.blockCg);
    Text(f, "blockLabel", menu.blockLabel);
    // Two separate canvas groups, so the running state and the full state can be shown
    // independently of each other.
    NamedComponents(f, "processing", menu.processingCg, "max", menu.maxCg);
    Text(f, "labelTime", menu.labelTime);
    f.Component("slider", menu.slider);
    Text(f, "labelMaxTime", menu.labelMaxTime);
    NamedComponents(f, "labelReward", menu.labelReward, "adButton", menu.adButton);
    Text(f, "adLabel", menu.adLabel);
    f.Component("claimButton", menu.claimButton);
}

// Read only when unregistering. An entry must equal the name given to Register below; a type added
// there but not here would stay registered after UnregisterRewardMenusLayoutComponents, still
// pointing at its bind function.
const char* const kTypes[] = {"CMenuShop",
                              "CMenuShopCoins",
                              "CMenuShopCurrencyPacks",
                              "CMenuShopCurrencyPackForAd",
                              "CMenuShopLockGraphic",
                              "CUiSubmenuSkipAutoInteractableButtonBehaviour",
                              "CMenuUpgrade",
                              "CMenuUpgradeItem",
                              "CMenuDailyRewards",
                              "CMenuDailyRewardsHighlight",
                              "CMenuDailyRewardsTemplate",
                              "CMenuOfflineEarnings"};
}  // namespace

void RegisterRewardMenusLayoutComponents()
{
    CLayoutComponentRegistry::Register<CMenuShop>("CMenuShop", BindShop);
    CLayoutComponentRegistry::Register<CMenuShopCoins>("CMenuShopCoins", BindShopCoins);
    CLayoutComponentRegistry::Register<CMenuShopCurrencyPacks>("CMenuShopCurrencyPacks",
                                                               BindShopCurrencyPacks);
    CLayoutComponentRegistry::Register<CMenuShopCurrencyPackForAd>("CMenuShopCurrencyPackForAd",
                                                                   BindShopPack);
    CLayoutComponentRegistry::Register<CMenuShopLockGraphic>("CMenuShopLockGraphic", BindShopLock);
    // This behaviour has no layout fields, so its bind function is empty; the registration is
    // still needed for a layout to name the type.
    CLayoutComponentRegistry::Register<VelmoEngine::CUiSubmenuSkipAutoInteractableButtonBehaviour>(
        "CUiSubmenuSkipAutoInteractableButtonBehaviour",
        [](VelmoEngine::CUiSubmenuSkipAutoInteractableButtonBehaviour&, const CLayoutFields&) {});
    CLayoutComponentRegistry::Register<CMenuUpgrade>("CMenuUpgrade", BindUpgrade);
    CLayoutComponentRegistry::Register<CMenuUpgradeItem>("CMenuUpgradeItem", BindUpgradeRow);
    CLayoutComponentRegistry::Register<CMenuDailyRewards>("CMenuDailyRewards", BindDailyRewards);
    CLayoutComponentRegistry::Register<CMenuDailyRewardsHighlight>("CMenuDailyRewardsHighlight",
                                                                   BindDailyRewardsHighlight);
    CLayoutComponentRegistry::Register<CMenuDailyRewardsTemplate>("CMenuDailyRewardsTemplate",
                                                                  BindDailyRewardsDay);
    CLayoutComponentRegistry::Register<CMenuOfflineEarnings>("CMenuOfflineEarnings", BindOfflineEarnings);
}

void UnregisterRewardMenusLayoutComponents()
{
    // Goes by name alone, so no component type is needed here and the order of the list does not
    // matter.
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
}
}  // namespace Pexora
