/*
 * Connects type names used in layout files to the code that fills a freshly built interface
 * component from its layout fields. For a given component, a bind function receives the component
 * and a CLayoutFields reader, copies plain values, and looks up the nodes, images, texts and other
 * components that the fields name. Bad or missing required values go to Fail, and the code after
 * such a call counts on it not returning. Registration also installs the hook that turns text keys
 * into translated labels. Unregistration walks a separate list of names, so that list has to be
 * kept in step with the Register calls made here, while the offers, tutorial and sheet particle
 * parts register and remove their own.
 */
#include "game/interface/interface_layout_components.h"

#include <string>
#include <vector>

#include "engine/presentation/layout/layout_builtins.h"
#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/tweens/tweener.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/arena/button_variable_graphics.h"
#include "game/interface/arena/menu_arena_button_fight.h"
#include "game/interface/arena/menu_arena_button_home.h"
#include "game/interface/arena/menu_arena_button_unit.h"
#include "game/interface/arena/menu_arena_button_unit_currency.h"
#include "game/interface/arena_offers/arena_offers_layout_components.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/arena_wheel/menu_arena_wheel_arrow.h"
#include "game/interface/arena_wheel/menu_arena_wheel_button_claim.h"
#include "game/interface/arena_wheel/menu_arena_wheel_core.h"
#include "game/interface/arena_wheel/menu_arena_wheel_header.h"
#include "game/interface/arena_wheel/menu_arena_wheel_item.h"
#include "game/interface/arena_wheel/menu_arena_wheel_reward.h"
#include "game/interface/arena_wheel/menu_arena_wheel_tutorial.h"
#include "game/interface/buttons/button_settings.h"
#include "game/interface/buttons/button_sound.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/earn_extra/menu_earn_extra_units.h"
#include "game/interface/earn_extra/menu_earn_extra_units_ad_button.h"
#include "game/interface/earn_extra/menu_earn_extra_units_crystals_button.h"
#include "game/interface/floating/floating_layout_binders.h"
#include "game/interface/floating/ui_floating_health_manager.h"
#include "game/interface/floating/ui_floating_number_manager.h"
#include "game/interface/floating/ui_floating_tier_manager.h"
#include "game/interface/inventory/menu_arena_inventory.h"
#include "game/interface/inventory/menu_arena_inventory_core.h"
#include "game/interface/inventory/menu_arena_inventory_header.h"
#include "game/interface/inventory/menu_arena_inventory_item.h"
#include "game/interface/inventory/menu_arena_inventory_row.h"
#include "game/interface/inventory/menu_arena_inventory_unit.h"
#include "game/interface/layout_field_helpers.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_try_close_on_click.h"
#include "game/interface/particles/sheet_particle_layout_binders.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/screen/game_screen_block.h"
#include "game/interface/screen/game_screen_transition.h"
#include "game/interface/screen/ui_currency.h"
#include "game/interface/tap_to_continue_fade_in.h"
#include "game/interface/tap_to_continue_pulse.h"
#include "game/interface/text_translation_pexora.h"
#include "game/interface/tutorial/tutorial_layout_components.h"
#include "game/interface/ui_floating_hand.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/interface/ui_fps_counter.h"
#include "game/interface/ui_game_version.h"
#include "game/interface/ui_loading_screen.h"
#include "game/interface/ui_marker.h"
#include "game/interface/ui_number.h"
#include "game/interface/ui_safe_area.h"
#include "game/interface/ui_second_uv.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit_button.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit_reward.h"
#include "game/interface/unlocked_unit/ui_statistic_increase.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/interface/widgets/ui_statistic.h"
#include "game/interface/widgets/ui_tier.h"
#include "game/interface/widgets/ui_unit.h"
#include "game/interface/widgets/ui_unit_type.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
namespace
{
using LayoutFields::Image;
using LayoutFields::NamedComponents;
using LayoutFields::Rect;
using LayoutFields::Text;
using LayoutFields::Transform;
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;

// Upper limit in seconds for the tap-to-continue interval; the lower limit given beside it is 0,
// so a layout may ask for no wait at all.
constexpr float kLongestIntervalSeconds = 60.0f;
// Upper limit in seconds shared by both tooltip times, the fade and the stay. A value of 45 would
// fit the interval limit above but lies outside this one.
constexpr float kLongestTooltipSeconds = 30.0f;

// Reads a menu id written by name. An absent key leaves out as it was, so a caller that needs the
// field has to test for that itself; a name that is present but unusable fails here.
void MenuId(const CLayoutFields& fields, const char* key, EMenuId& out)
{
    std::string name;
    if (!fields.Field(key, name))
        return;
    // The text is matched against the enum's own value names, so renaming a value of EMenuId also
    // changes what layouts have to write.
    const std::optional<EMenuId> id = TryParseEnum<EMenuId>(name);
    // "None" is a real enum value and parses, yet it is refused like a misspelt name. That keeps
    // None free to mean that nothing was given, which BindMenuTryCloseOnClick depends on. The
    // empty optional is tested first because the second half dereferences it.
    if (!id || *id == EMenuId::None)
        fields.Fail(Platform::Format("\"{0}\" is \"{1}\", which is no menu id", key, name));
    // Reached only with a parsed id: the dereference is valid because Fail does not come back for
    // the cases above.
    out = *id;
}

// Makes menuToClose a required field on top of MenuId, which by itself accepts a missing key.
void BindMenuTryCloseOnClick(CMenuTryCloseOnClick& part, const CLayoutFields& fields)
{
    MenuId(fields, "menuToClose", part.menuToClose);
    // Since MenuId never writes None, finding it here means the key was absent. This holds only as
    // long as a new component starts with menuToClose at None; with another default, a missing
    // field would pass unnoticed.
    if (part.menuToClose == EMenuId::None)
        fields.Fail("the field \"menuToClose\" is missing");
}

// Requires the canvas group but leaves the two interval settings optional, so a layout without
// them keeps the component's defaults.
void BindTapToContinueFadeIn(CTapToContinueFadeIn& part, const CLayoutFields& fields)
{
    // Raw gives null when the key is not there, which makes the absence an explicit error with the
    // field's name before the lookup is tried.
    if (fields.Raw("canvasGroup") == nullptr)
        fields.Fail("the field \"canvasGroup\" is missing");
    fields.Component("canvasGroup", part.canvasGroup);
    fields.Field("appendInterval", part.appendInterval);
    // The interval must lie between 0 and 60 seconds, the limit set at the top of the file.
    fields.Ranged("intervalDuration", part.intervalDuration, 0.0f, kLongestIntervalSeconds);
}

// The tween is the one thing this component takes from the layout, so it is demanded before it is
// looked up.
void BindTapToContinuePulse(CTapToContinuePulse& part, const CLayoutFields& fields)
{
    if (fields.Raw("pulseTween") == nullptr)
        fields.Fail("the field \"pulseTween\" is missing");
    fields.Component("pulseTween", part.pulseTween);
}

// The names that UnregisterInterfaceLayoutComponents removes. Each type registered directly in
// this file, including those in RegisterArenaInventoryComponents, needs its entry here with
// exactly the same spelling; one left out would stay registered after the interface is torn down.
// Types registered by the offers, tutorial and sheet particle functions do not belong in it, as
// those have their own removal functions.
const char* const kTypes[] = {"CMenuArena",
                              "CUiSecondUv",
                              "CMenuTryCloseOnClick",
                              "CTapToContinueFadeIn",
                              "CTapToContinuePulse",
                              "CGameScreen",
                              "CGameScreenTransition",
                              "CGameScreenBlock",
                              "CUiCurrency",
                              "CUiNumber",
                              "CUiStatistic",
                              "CUiTier",
                              "CUiUnitType",
                              "CUiCoins",
                              "CUiUnit",
                              "CMultiImageBase",
                              "COnClickActionButton",
                              "CButtonSound",
                              "CButtonSettings",
                              "CButtonVariableGraphics",
                              "CMenuArenaButtonFight",
                              "CMenuArenaButtonHome",
                              "CMenuArenaButtonUnit",
                              "CMenuArenaButtonUnitCurrency",
                              "CMenuEarnExtraUnits",
                              "CMenuEarnExtraUnitsAdButton",
                              "CMenuEarnExtraUnitsCrystalsButton",
                              "CMenuArenaInventory",
                              "CMenuArenaInventoryCore",
                              "CMenuArenaInventoryRow",
                              "CMenuArenaInventoryItem",
                              "CMenuArenaInventoryUnit",
                              "CMenuArenaInventoryHeader",
                              "CUiSimpleTooltip",
                              "CUiLoadingScreen",
                              "CUiMarker",
                              "CUiGameVersion",
                              "CUiFpsCounter",
                              "CUiSafeArea",
                              "CUiFloatingHealth",
                              "CUiFloatingNumber",
                              "CUiFloatingTier",
                              "CUiFloatingHand",
                              "CUiFloatingHealthManager",
                              "CUiFloatingNumberManager",
                              "CUiFloatingTierManager",
                              "CUiFloatingHandManager",
                              "CMenuArenaWheel",
                              "CMenuArenaWheelCore",
                              "CMenuArenaWheelItem",
                              "CMenuArenaWheelArrow",
                              "CMenuArenaWheelButtonClaim",
                              "CMenuArenaWheelButtonClose",
                              "CMenuArenaWheelHeader",
                              "CMenuArenaWheelReward",
                              "CMenuArenaWheelTutorial",
                              "CMenuUnlockedUnit",
                              "CMenuUnlockedUnitButton",
                              "CMenuUnlockedUnitButtonClaim",
                              "CMenuUnlockedUnitReward",
                              "CUiStatisticIncrease"};

// Every image on and below the node the field names.
void Images(const CLayoutFields& f, std::string_view key, std::vector<Platform::CImage*>& out)
{
    // The field names a single node and not a list of images; the images are gathered from its
    // subtree. When there is no such node, out is left as it was and nothing fails.
    if (Platform::CObject* node = f.Node(key))
        node->GetComponentsInChildren(out, true);
}

// Maps the layout's spelling to the enum by an explicit table, so a new currency cannot be named
// in layouts until it gets a row here.
void BindCurrency(const CLayoutFields& f, ECurrency& out)
{
    f.Enum("currency", out,
           {{"SoftCurrency", ECurrency::SoftCurrency}, {"HardCurrency", ECurrency::HardCurrency}});
}

// Shared by BindStatistic and BindStatisticIncrease, so both components accept the same key and
// the same two names. The result of Enum is ignored, which makes the field optional: without it,
// out keeps the value it had.
void Statistic(const CLayoutFields& f, EStatistic& out)
{
    f.Enum("statistic", out, {{"Health", EStatistic::Health}, {"Attack", EStatistic::Attack}});
}

// The statistic type comes from the shared reader above; the icon and label are then found by
// their own keys.
void BindStatistic(CUiStatistic& c, const CLayoutFields& f)
{
    Statistic(f, c.type);
    Image(f, "icon", c.icon);
    f.Component("label", c.label);
}

// The sprites by name, in index order.
void BindMultiImage(VelmoEngine::CMultiImageBase& c, const CLayoutFields& f)
{
    // Read as raw JSON because the list holds sprite names that must be turned into ids one by
    // one. The order of the tests matters: null is ruled out before the pointer is used, and
    // is_array before empty, since a plain string also has an emptiness of its own. An empty list
    // is refused, so the component gets at least one sprite.
    const nlohmann::json* names = f.Raw("sprites");
    if (names == nullptr || !names->is_array() || names->empty())
        f.Fail("the field \"sprites\" must list one sprite name or more");
    // Ids are collected locally and handed over only after the whole list has resolved, so a bad
    // name part way through does not leave the component with half a list.
    std::vector<uint32_t> sprites;
    for (const nlohmann::json& name : *names)
    {
        // The type is checked before get, because nlohmann's get<std::string> throws its own type
        // error on a number or object. An entry such as 7 thus becomes an empty optional and ends
        // in the same message as an unknown name.
        const std::optional<uint32_t> sprite =
            name.is_string() ? Platform::FindPlaceholderSprite(name.get<std::string>()) : std::nullopt;
        // dump writes an entry of whatever type as JSON, so the message shows 7 for a number and a
        // quoted name for a string.
        if (!sprite)
            f.Fail(Platform::Format("\"sprites\": no sprite is named {0}", name.dump()));
        // Position in the layout's list becomes the index: with three names, the first is sprite 0
        // and the last is sprite 2. Reordering the list in a layout therefore changes which
        // picture an index shows. A name listed twice is kept twice.
        sprites.push_back(*sprite);
    }
    c.SetSprites(std::move(sprites));
    // Starts at false and is passed on even if the field is missing, so leaving it out explicitly
    // turns native sizing off and does not fall back on the component's own default.
    bool nativeSize = false;
    f.Field("setNativeSize", nativeSize);
    c.SetNativeSizeOnSwitch(nativeSize);
}

// The sound is optional: without "audio" the function returns early and audioToPlay keeps its
// default. A name that is given but unknown is an error, so a typo does not quietly play the
// default.
void BindButtonSound(CButtonSound& c, const CLayoutFields& f)
{
    std::string name;
    if (!f.Field("audio", name))
        return;
    // Names are matched against EAudio's own values, so layouts have to follow the enum's
    // spelling.
    const std::optional<EAudio> sound = TryParseEnum<EAudio>(name);
    if (!sound)
        f.Fail(Platform::Format("\"audio\" is \"{0}\", which is no sound", name));
    // Relies on Fail not returning, as sound would be empty here otherwise.
    c.audioToPlay = *sound;
}

// The common part of the fight, home and unit buttons, taking their base class by reference. Their
// bind functions call it first, so a missing "button" is reported before their own fields are
// read.
void BindArenaButton(CMenuArenaButton& c, const CLayoutFields& f)
{
    if (f.Raw("button") == nullptr)
        f.Fail("the field \"button\" is missing");
    f.Component("button", c.button);
}

void BindArenaButtonUnit(CMenuArenaButtonUnit& c, const CLayoutFields& f)
{
    BindArenaButton(c, f);
    // Enum returns false when the key is absent, and here that is treated as an error, unlike for
    // currency and statistic. Without this check a button for ranged units could silently act with
    // whatever type the component starts with.
    if (!f.Enum("unitType", c.type, {{"Melee", EUnitType::Melee}, {"Range", EUnitType::Range}}))
        f.Fail("the field \"unitType\" is missing");
    Image(f, "iconUnit", c.iconUnit);
    // Arguments go in pairs of key and member. A member placed after the wrong key can still
    // compile if the types fit, so keep the pairs together when adding one.
    NamedComponents(f, "tier", c.tier, "currencyVisual", c.currencyVisual, "bgImage", c.bgImage,
                    "canvasGroup", c.canvasGroup);
}

// Reads the general menu settings first and then its own parts, the order the menu bind functions
// in this file share.
void BindEarnExtraUnits(CMenuEarnExtraUnits& c, const CLayoutFields& f)
{
    BindMenuPexora(c, f);
    NamedComponents(f, "unit1", c.unit1, "unit2", c.unit2, "adButton", c.adButton, "crystalsButton",
                    c.crystalsButton);
}

// A template path the component makes copies of; checked when the copies are made, since layouts
// load in no fixed order.
void TemplatePath(const CLayoutFields& f, std::string_view key, std::string& out)
{
    f.Required(key, out);
    // A key that is present with an empty string gets past the read above, so it is caught
    // separately. A path that is not empty but names no existing template still passes here and
    // shows up only when copies are made.
    if (out.empty())
        f.Fail(Platform::Format("\"{0}\" must name a template", key));
}

// Split out of RegisterInterfaceLayoutComponents, which is its caller. It has no matching removal
// function: its six names are in kTypes, and a seventh would have to be added there as well.
void RegisterArenaInventoryComponents()
{
    CLayoutComponentRegistry::Register<CMenuArenaInventory>("CMenuArenaInventory",
                                                            [](CMenuArenaInventory& c, const CLayoutFields& f)
                                                            { f.Component("canvasGroup", c.canvasGroup); });
    CLayoutComponentRegistry::Register<CMenuArenaInventoryCore>(
        "CMenuArenaInventoryCore",
        [](CMenuArenaInventoryCore& c, const CLayoutFields& f)
        {
            Rect(f, "area", c.area);
            Rect(f, "content", c.content);
            NamedComponents(f, "layout", c.layout, "activeUnit", c.activeUnit);
            // Rows are not listed in the layout but copied from this template; each row in turn
            // names the template for its slots, so the two paths form a chain from list to row to
            // slot.
            TemplatePath(f, "rowTemplate", c.rowTemplate);
        });
    CLayoutComponentRegistry::Register<CMenuArenaInventoryRow>(
        "CMenuArenaInventoryRow", [](CMenuArenaInventoryRow& c, const CLayoutFields& f)
        { TemplatePath(f, "slotTemplate", c.slotTemplate); });
    // The key "selected" fills selectedCanvasGroup: layouts use the shorter name, so renaming the
    // member does not touch them, while renaming the key does.
    CLayoutComponentRegistry::Register<CMenuArenaInventoryItem>(
        "CMenuArenaInventoryItem", [](CMenuArenaInventoryItem& c, const CLayoutFields& f)
        { NamedComponents(f, "selected", c.selectedCanvasGroup, "unit", c.unit); });
    CLayoutComponentRegistry::Register<CMenuArenaInventoryUnit>(
        "CMenuArenaInventoryUnit",
        [](CMenuArenaInventoryUnit& c, const CLayoutFields& f)
        {
            Image(f, "icon", c.icon);
            NamedComponents(f, "tier", c.tier, "canvasGroup", c.canvasGroup);
        });
    CLayoutComponentRegistry::Register<CMenuArenaInventoryHeader>(
        "CMenuArenaInventoryHeader",
        [](CMenuArenaInventoryHeader& c, const CLayoutFields& f) { f.Component("button", c.button); });
}

// Both times are bounded by 0 and 30 seconds, and 0 is allowed for either.
void BindSimpleTooltip(CUiSimpleTooltip& c, const CLayoutFields& f)
{
    f.Ranged("fadeInOutDuration", c.fadeInOutDuration, 0.0f, kLongestTooltipSeconds);
    f.Ranged("stayDuration", c.stayDuration, 0.0f, kLongestTooltipSeconds);
    Text(f, "text", c.tooltipText);
    Rect(f, "holder", c.holder);
    // The canvas group and layout group have keys of their own beside "holder", so the layout has
    // to name them separately; they are not derived from the holder's rect.
    NamedComponents(f, "holderCanvasGroup", c.holderCanvasGroup, "holderLayoutGroup", c.holderLayoutGroup);
}

void BindLoadingScreen(CUiLoadingScreen& c, const CLayoutFields& f)
{
    Image(f, "fillBar", c.fillBar);
    f.Component("canvasGroup", c.canvasGroup);
}

void BindMarker(CUiMarker& c, const CLayoutFields& f)
{
    Text(f, "number", c.number);
    Image(f, "bgImage", c.bgImage);
}

// "particleSource" is read as a transform, whereas "wheelArea" is read as a rect.
void BindArenaWheel(CMenuArenaWheel& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    Rect(f, "wheelArea", menu.wheelArea);
    Transform(f, "particleSource", menu.particleSource);
}

// Components fills the list and returns how many it holds, and the comparison is for equality, so
// both a list that is too short and one that is too long are refused.
void BindArenaWheelCore(CMenuArenaWheelCore& c, const CLayoutFields& f)
{
    // The maths of the arrow and the configs' multipliers count on exactly this many segments.
    if (f.Components("items", c.items) != CMenuArenaWheelCore::WheelSize)
        f.Fail(
            Platform::Format("\"items\" must list the wheel's {0} segments", CMenuArenaWheelCore::WheelSize));
    f.Component("arrow", c.arrow);
}

void BindArenaWheelItem(CMenuArenaWheelItem& c, const CLayoutFields& f)
{
    f.Component("activeCanvas", c.activeCanvas);
    // Stored as the node itself and not as a component on it. Node can give null, as the test in
    // Images shows, so code using this member has to allow for that unless the layouts are known
    // to set it.
    c.highestCanvas = f.Node("highestCanvas");
    Text(f, "label", c.label);
    f.Component("pulseTween", c.pulseTween);
}

// The icon is kept as a whole node, while the texts and the tween are looked up as components.
// None of the fields is demanded by a check of its own here.
void BindArenaWheelButtonClaim(CMenuArenaWheelButtonClaim& c, const CLayoutFields& f)
{
    c.icon = f.Node("icon");
    Text(f, "labelClaim", c.labelClaim);
    f.Component("labelReward", c.labelReward);
    Text(f, "labelMultiplier", c.labelMultiplier);
    f.Component("attentionTween", c.attentionTween);
}

void BindArenaWheelHeader(CMenuArenaWheelHeader& c, const CLayoutFields& f)
{
    // A list field, but unlike the wheel's "items" its length is not compared with a fixed number.
    f.Components("images", c.images);
    f.Component("label", c.label);
    Text(f, "labelBattle", c.labelBattle);
}

// "tweens" and "statistics" are lists whose lengths are left to the layout, so code that uses them
// should loop over what is there and not count on fixed positions.
void BindUnlockedUnit(CMenuUnlockedUnit& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    Image(f, "icon", menu.icon);
    Transform(f, "particleSource", menu.particleSource);
    f.Components("tweens", menu.tweens);
    f.Component("tier", menu.tier);
    f.Components("statistics", menu.statistics);
}

void BindUnlockedUnitReward(CMenuUnlockedUnitReward& c, const CLayoutFields& f)
{
    Text(f, "label", c.label);
    f.Component("image", c.image);
}

// Takes "statistic" through the same reader as CUiStatistic, so the two can be given matching
// values in a layout.
void BindStatisticIncrease(CUiStatisticIncrease& c, const CLayoutFields& f)
{
    Statistic(f, c.type);
    Transform(f, "content", c.content);
    f.Component("label", c.label);
}

// Bind function for types that take nothing from the layout. They still have to be registered,
// because otherwise their name would be unknown to the registry. The parameters are unnamed since
// neither is used.
template <typename T>
void NoFields(T&, const CLayoutFields&)
{
}
}  // namespace

// Sits outside the unnamed namespace because the header offers it to bind functions in other files
// too. It takes the base class, so it serves both as a first step in other menus' functions and as
// the complete bind function of CMenuArena.
void BindMenuPexora(CMenuPexora& menu, const CLayoutFields& fields)
{
    fields.Field("useSetActive", menu.useSetActive);
    fields.Field("setLastSibling", menu.setLastSibling);
    // The layout key is "stretchToFullscreen" although the member is spelled differently. Layouts
    // depend on the key, so correcting the member's name must leave the string alone.
    fields.Field("stretchToFullscreen", menu.streachToFullscreen);
}

// The types become known to the registry only through these calls, under the plain string given
// and without a namespace. The string is independent of the C++ name, so renaming a class does not
// break layouts, but changing the string does, and kTypes must then change with it.
void RegisterInterfaceLayoutComponents()
{
    // Texts given by key in layouts become the game's translated labels.
    VelmoEngine::CLayoutBuiltins::SetTextTranslation(
        [](Platform::CObject& object, const std::string& key)
        { object.AddComponent<CTextTranslationPexora>()->SetKey(key); });
    // A menu without fields of its own uses the base function directly; a CMenuArena reference
    // converts to the CMenuPexora reference it expects.
    CLayoutComponentRegistry::Register<CMenuArena>("CMenuArena", BindMenuPexora);
    CLayoutComponentRegistry::Register<CMenuTryCloseOnClick>("CMenuTryCloseOnClick", BindMenuTryCloseOnClick);
    // An engine class, yet it is registered and removed here along with the game's own, under its
    // name without the engine's namespace.
    CLayoutComponentRegistry::Register<VelmoEngine::CMultiImageBase>("CMultiImageBase", BindMultiImage);
    CLayoutComponentRegistry::Register<COnClickActionButton>(
        "COnClickActionButton", [](COnClickActionButton&, const CLayoutFields&) {});
    CLayoutComponentRegistry::Register<CButtonSound>("CButtonSound", BindButtonSound);
    CLayoutComponentRegistry::Register<CButtonSettings>("CButtonSettings",
                                                        [](CButtonSettings&, const CLayoutFields&) {});
    CLayoutComponentRegistry::Register<CButtonVariableGraphics>(
        "CButtonVariableGraphics",
        [](CButtonVariableGraphics& c, const CLayoutFields& f) { Rect(f, "content", c.content); });
    CLayoutComponentRegistry::Register<CMenuArenaButtonFight>(
        "CMenuArenaButtonFight",
        [](CMenuArenaButtonFight& c, const CLayoutFields& f)
        {
            BindArenaButton(c, f);
            f.Component("graphics", c.graphics);
            Text(f, "labelLevel", c.labelLevel);
        });
    CLayoutComponentRegistry::Register<CMenuArenaButtonHome>(
        "CMenuArenaButtonHome",
        [](CMenuArenaButtonHome& c, const CLayoutFields& f)
        {
            BindArenaButton(c, f);
            f.Component("canvasGroupLock", c.canvasGroupLock);
            Text(f, "label", c.label);
        });
    CLayoutComponentRegistry::Register<CMenuArenaButtonUnit>("CMenuArenaButtonUnit", BindArenaButtonUnit);
    CLayoutComponentRegistry::Register<CMenuArenaButtonUnitCurrency>(
        "CMenuArenaButtonUnitCurrency", [](CMenuArenaButtonUnitCurrency& c, const CLayoutFields& f)
        { NamedComponents(f, "icon", c.icon, "label", c.label); });
    CLayoutComponentRegistry::Register<CMenuEarnExtraUnits>("CMenuEarnExtraUnits", BindEarnExtraUnits);
    CLayoutComponentRegistry::Register<CMenuEarnExtraUnitsAdButton>(
        "CMenuEarnExtraUnitsAdButton",
        [](CMenuEarnExtraUnitsAdButton& c, const CLayoutFields& f)
        {
            // The icon and the text's rect go into the look member, while the text itself and the
            // button belong directly to the component.
            Image(f, "icon", c.look.icon);
            Text(f, "text", c.text);
            // Reads the key "text" a second time on purpose: the first call fetches the text
            // component, this one the rect of the same node. One layout field thus fills two
            // members that cannot end up pointing at different nodes.
            Rect(f, "text", c.look.textRect);
            f.Component("button", c.button);
        });
    CLayoutComponentRegistry::Register<CMenuEarnExtraUnitsCrystalsButton>(
        "CMenuEarnExtraUnitsCrystalsButton",
        [](CMenuEarnExtraUnitsCrystalsButton& c, const CLayoutFields& f)
        {
            Text(f, "price", c.price);
            f.Component("button", c.button);
        });
    CLayoutComponentRegistry::Register<CTapToContinueFadeIn>("CTapToContinueFadeIn", BindTapToContinueFadeIn);
    CLayoutComponentRegistry::Register<CTapToContinuePulse>("CTapToContinuePulse", BindTapToContinuePulse);
    CLayoutComponentRegistry::Register<CGameScreen>(
        "CGameScreen", [](CGameScreen& c, const CLayoutFields& f)
        { NamedComponents(f, "transition", c.transition, "background", c.background); });
    CLayoutComponentRegistry::Register<CGameScreenTransition>(
        "CGameScreenTransition",
        [](CGameScreenTransition& c, const CLayoutFields& f)
        {
            Rect(f, "content", c.content);
            Rect(f, "transitionRect", c.transitionRectTransform);
            // Each of these two fields names one parent node, and all images in its subtree are
            // collected, so images added under that node in the layout join in without a change
            // here.
            Images(f, "transitions", c.transitions);
            Images(f, "backgrounds", c.backgrounds);
        });
    CLayoutComponentRegistry::Register<CGameScreenBlock>("CGameScreenBlock",
                                                         [](CGameScreenBlock&, const CLayoutFields&) {});
    CLayoutComponentRegistry::Register<CUiNumber>("CUiNumber", [](CUiNumber&, const CLayoutFields&) {});
    CLayoutComponentRegistry::Register<CUiCurrency>("CUiCurrency",
                                                    [](CUiCurrency& c, const CLayoutFields& f)
                                                    {
                                                        BindCurrency(f, c.currency);
                                                        Image(f, "icon", c.icon);
                                                        NamedComponents(f, "label", c.label, "button",
                                                                        c.button);
                                                    });
    CLayoutComponentRegistry::Register<CUiStatistic>("CUiStatistic", BindStatistic);
    CLayoutComponentRegistry::Register<CUiTier>("CUiTier",
                                                [](CUiTier& c, const CLayoutFields& f)
                                                {
                                                    f.Component("image", c.image);
                                                    Text(f, "label", c.label);
                                                    f.Field("setNativeSize", c.setNativeSize);
                                                });
    CLayoutComponentRegistry::Register<CUiUnitType>(
        "CUiUnitType", [](CUiUnitType& c, const CLayoutFields& f) { Image(f, "icon", c.icon); });
    CLayoutComponentRegistry::Register<CUiCoins>("CUiCoins",
                                                 [](CUiCoins& c, const CLayoutFields& f)
                                                 {
                                                     f.Component("value", c.value);
                                                     Image(f, "image", c.image);
                                                     // The result is not checked, so a layout may leave
                                                     // the size out and keep the component's default.
                                                     f.Enum("imageSize", c.imageSize,
                                                            {{"Small", ECurrencySize::Small},
                                                             {"Medium", ECurrencySize::Medium},
                                                             {"Big", ECurrencySize::Big}});
                                                     Transform(f, "particleSource", c.particleSource);
                                                 });
    CLayoutComponentRegistry::Register<CUiUnit>("CUiUnit",
                                                [](CUiUnit& c, const CLayoutFields& f)
                                                {
                                                    f.Field("setLargeIcon", c.setLargeIcon);
                                                    Image(f, "icon", c.icon);
                                                    NamedComponents(f, "tier", c.tier, "attack", c.attack,
                                                                    "health", c.health);
                                                });
    // The inventory types are removed through kTypes, whereas the sheet particle types registered
    // next have a removal function of their own.
    RegisterArenaInventoryComponents();
    RegisterSheetParticleLayoutComponents();
    CLayoutComponentRegistry::Register<CUiSimpleTooltip>("CUiSimpleTooltip", BindSimpleTooltip);
    CLayoutComponentRegistry::Register<CUiLoadingScreen>("CUiLoadingScreen", BindLoadingScreen);
    CLayoutComponentRegistry::Register<CUiMarker>("CUiMarker", BindMarker);
    CLayoutComponentRegistry::Register<CUiGameVersion>(
        "CUiGameVersion", [](CUiGameVersion& c, const CLayoutFields& f) { Text(f, "label", c.label); });
    CLayoutComponentRegistry::Register<CUiFpsCounter>(
        "CUiFpsCounter", [](CUiFpsCounter& c, const CLayoutFields& f) { Text(f, "label", c.label); });
    CLayoutComponentRegistry::Register<CUiSafeArea>("CUiSafeArea", [](CUiSafeArea&, const CLayoutFields&) {});
    // The bind functions of the floating parts are defined elsewhere, but the names are registered
    // here. That is why kTypes lists them too.
    CLayoutComponentRegistry::Register<CUiFloatingHealth>("CUiFloatingHealth", BindFloatingHealth);
    CLayoutComponentRegistry::Register<CUiFloatingNumber>("CUiFloatingNumber", BindFloatingNumber);
    CLayoutComponentRegistry::Register<CUiFloatingTier>("CUiFloatingTier", BindFloatingTier);
    CLayoutComponentRegistry::Register<CUiFloatingHand>("CUiFloatingHand", BindFloatingHand);
    CLayoutComponentRegistry::Register<CUiFloatingHealthManager>("CUiFloatingHealthManager",
                                                                 BindFloatingHealthManager);
    CLayoutComponentRegistry::Register<CUiFloatingNumberManager>("CUiFloatingNumberManager",
                                                                 BindFloatingNumberManager);
    CLayoutComponentRegistry::Register<CUiFloatingTierManager>("CUiFloatingTierManager",
                                                               BindFloatingTierManager);
    CLayoutComponentRegistry::Register<CUiFloatingHandManager>("CUiFloatingHandManager",
                                                               BindFloatingHandManager);
    CLayoutComponentRegistry::Register<CMenuArenaWheel>("CMenuArenaWheel", BindArenaWheel);
    CLayoutComponentRegistry::Register<CMenuArenaWheelCore>("CMenuArenaWheelCore", BindArenaWheelCore);
    CLayoutComponentRegistry::Register<CMenuArenaWheelItem>("CMenuArenaWheelItem", BindArenaWheelItem);
    CLayoutComponentRegistry::Register<CMenuArenaWheelArrow>("CMenuArenaWheelArrow",
                                                             NoFields<CMenuArenaWheelArrow>);
    // The claim button has fields to fill, while the close button registered after it has none, so
    // the two need separate entries although both belong to the wheel.
    CLayoutComponentRegistry::Register<CMenuArenaWheelButtonClaim>("CMenuArenaWheelButtonClaim",
                                                                   BindArenaWheelButtonClaim);
    CLayoutComponentRegistry::Register<CMenuArenaWheelButtonClose>("CMenuArenaWheelButtonClose",
                                                                   NoFields<CMenuArenaWheelButtonClose>);
    CLayoutComponentRegistry::Register<CMenuArenaWheelHeader>("CMenuArenaWheelHeader", BindArenaWheelHeader);
    CLayoutComponentRegistry::Register<CMenuArenaWheelReward>(
        "CMenuArenaWheelReward",
        [](CMenuArenaWheelReward& c, const CLayoutFields& f) { Text(f, "label", c.label); });
    CLayoutComponentRegistry::Register<CMenuArenaWheelTutorial>("CMenuArenaWheelTutorial",
                                                                NoFields<CMenuArenaWheelTutorial>);
    CLayoutComponentRegistry::Register<CMenuUnlockedUnit>("CMenuUnlockedUnit", BindUnlockedUnit);
    CLayoutComponentRegistry::Register<CMenuUnlockedUnitButton>("CMenuUnlockedUnitButton",
                                                                NoFields<CMenuUnlockedUnitButton>);
    CLayoutComponentRegistry::Register<CMenuUnlockedUnitButtonClaim>("CMenuUnlockedUnitButtonClaim",
                                                                     NoFields<CMenuUnlockedUnitButtonClaim>);
    CLayoutComponentRegistry::Register<CMenuUnlockedUnitReward>("CMenuUnlockedUnitReward",
                                                                BindUnlockedUnitReward);
    CLayoutComponentRegistry::Register<CUiStatisticIncrease>("CUiStatisticIncrease", BindStatisticIncrease);
    // Its image is the one beside it.
    CLayoutComponentRegistry::Register<CUiSecondUv>("CUiSecondUv", NoFields<CUiSecondUv>);
    // These two groups keep their own registrations, each paired with a call in
    // UnregisterInterfaceLayoutComponents. Another group added here needs its counterpart there.
    RegisterArenaOffersLayoutComponents();
    RegisterTutorialLayoutComponents();
}

// Undoes RegisterInterfaceLayoutComponents: first the names from kTypes, then the three groups
// that look after their own, and last the translation hook.
void UnregisterInterfaceLayoutComponents()
{
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
    UnregisterArenaOffersLayoutComponents();
    UnregisterTutorialLayoutComponents();
    UnregisterSheetParticleLayoutComponents();
    // Replaces the hook with an empty one, so the layout code no longer holds the function that
    // adds the game's CTextTranslationPexora to text objects.
    VelmoEngine::CLayoutBuiltins::SetTextTranslation({});
}
}  // namespace Pexora
