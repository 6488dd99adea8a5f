#include "game/interface/interface_layout_components.h"

#include <string>
#include <vector>

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/tweens/tweener.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/arena_wheel/menu_arena_wheel_arrow.h"
#include "game/interface/arena_wheel/menu_arena_wheel_button_claim.h"
#include "game/interface/arena_wheel/menu_arena_wheel_core.h"
#include "game/interface/arena_wheel/menu_arena_wheel_header.h"
#include "game/interface/arena_wheel/menu_arena_wheel_item.h"
#include "game/interface/arena_wheel/menu_arena_wheel_reward.h"
#include "game/interface/arena_wheel/menu_arena_wheel_tutorial.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_try_close_on_click.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/screen/game_screen_block.h"
#include "game/interface/screen/game_screen_transition.h"
#include "game/interface/screen/ui_currency.h"
#include "game/interface/tap_to_continue_fade_in.h"
#include "game/interface/tap_to_continue_pulse.h"
#include "game/interface/ui_number.h"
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
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;

constexpr float kLongestIntervalSeconds = 60.0f;

void MenuId(const CLayoutFields& fields, const char* key, EMenuId& out)
{
    std::string name;
    if (!fields.Field(key, name))
        return;
    const std::optional<EMenuId> id = TryParseEnum<EMenuId>(name);
    if (!id || *id == EMenuId::None)
        fields.Fail(Platform::Format("\"{0}\" is \"{1}\", which is no menu id", key, name));
    out = *id;
}

void BindMenuTryCloseOnClick(CMenuTryCloseOnClick& part, const CLayoutFields& fields)
{
    MenuId(fields, "menuToClose", part.menuToClose);
    if (part.menuToClose == EMenuId::None)
        fields.Fail("the field \"menuToClose\" is missing");
}

void BindTapToContinueFadeIn(CTapToContinueFadeIn& part, const CLayoutFields& fields)
{
    if (fields.Raw("canvasGroup") == nullptr)
        fields.Fail("the field \"canvasGroup\" is missing");
    fields.Component("canvasGroup", part.canvasGroup);
    fields.Field("appendInterval", part.appendInterval);
    fields.Ranged("intervalDuration", part.intervalDuration, 0.0f, kLongestIntervalSeconds);
}

void BindTapToContinuePulse(CTapToContinuePulse& part, const CLayoutFields& fields)
{
    if (fields.Raw("pulseTween") == nullptr)
        fields.Fail("the field \"pulseTween\" is missing");
    fields.Component("pulseTween", part.pulseTween);
}

const char* const kTypes[] = {"CMenuArena",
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

// An image wrapper over the image of the node the field names.
void Image(const CLayoutFields& f, std::string_view key, VelmoEngine::CUiImage& out)
{
    Platform::CImage* image = nullptr;
    f.Component(key, image);
    if (image != nullptr)
        out.Init(image);
}

void Text(const CLayoutFields& f, std::string_view key, VelmoEngine::CUiText& out)
{
    Platform::CText* text = nullptr;
    f.Component(key, text);
    out.SetTextElement(text);
}

// Every image on and below the node the field names.
void Images(const CLayoutFields& f, std::string_view key, std::vector<Platform::CImage*>& out)
{
    if (Platform::CObject* node = f.Node(key))
        node->GetComponentsInChildren(out, true);
}

void Rect(const CLayoutFields& f, std::string_view key, Platform::CRectTransform*& out)
{
    if (Platform::CObject* node = f.Node(key, true))
        out = &Platform::CRectTransform::Of(*node);
}

void BindCurrency(const CLayoutFields& f, ECurrency& out)
{
    f.Enum("currency", out,
           {{"SoftCurrency", ECurrency::SoftCurrency}, {"HardCurrency", ECurrency::HardCurrency}});
}

void Statistic(const CLayoutFields& f, EStatistic& out)
{
    f.Enum("statistic", out, {{"Health", EStatistic::Health}, {"Attack", EStatistic::Attack}});
}

void BindStatistic(CUiStatistic& c, const CLayoutFields& f)
{
    Statistic(f, c.type);
    Image(f, "icon", c.icon);
    f.Component("label", c.label);
}

void Transform(const CLayoutFields& f, std::string_view key, Platform::CTransform*& out)
{
    if (Platform::CObject* node = f.Node(key))
        out = &node->Transform();
}

void BindMultiImage(VelmoEngine::CMultiImageBase& c, const CLayoutFields& f)
{
    std::vector<uint32_t> sprites;
    if (const nlohmann::json* names = f.Raw("sprites"); names != nullptr && names->is_array())
        for (const nlohmann::json& name : *names)
        {
            const std::optional<uint32_t> sprite =
                name.is_string() ? Platform::FindPlaceholderSprite(name.get<std::string>()) : std::nullopt;
            if (!sprite)
                f.Fail(Platform::Format("\"sprites\" holds {0}, which names no sprite", name.dump()));
            sprites.push_back(*sprite);
        }
    if (sprites.empty())
        f.Fail("\"sprites\" must list one sprite name or more");
    c.SetSprites(std::move(sprites));
    bool nativeSize = false;
    f.Field("setNativeSize", nativeSize);
    c.SetNativeSizeOnSwitch(nativeSize);
}

void BindArenaWheel(CMenuArenaWheel& menu, const CLayoutFields& f)
{
    BindMenuPexora(menu, f);
    Rect(f, "wheelArea", menu.wheelArea);
    Transform(f, "particleSource", menu.particleSource);
}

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
    c.highestCanvas = f.Node("highestCanvas");
    Text(f, "label", c.label);
    f.Component("pulseTween", c.pulseTween);
}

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
    f.Components("images", c.images);
    f.Component("label", c.label);
    Text(f, "labelBattle", c.labelBattle);
}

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

void BindStatisticIncrease(CUiStatisticIncrease& c, const CLayoutFields& f)
{
    Statistic(f, c.type);
    Transform(f, "content", c.content);
    f.Component("label", c.label);
}

template <typename T>
void NoFields(T&, const CLayoutFields&)
{
}
}  // namespace

void BindMenuPexora(CMenuPexora& menu, const CLayoutFields& fields)
{
    fields.Field("useSetActive", menu.useSetActive);
    fields.Field("setLastSibling", menu.setLastSibling);
    fields.Field("stretchToFullscreen", menu.streachToFullscreen);
}

void RegisterInterfaceLayoutComponents()
{
    CLayoutComponentRegistry::Register<CMenuArena>("CMenuArena", BindMenuPexora);
    CLayoutComponentRegistry::Register<CMenuTryCloseOnClick>("CMenuTryCloseOnClick", BindMenuTryCloseOnClick);
    CLayoutComponentRegistry::Register<CTapToContinueFadeIn>("CTapToContinueFadeIn", BindTapToContinueFadeIn);
    CLayoutComponentRegistry::Register<CTapToContinuePulse>("CTapToContinuePulse", BindTapToContinuePulse);
    CLayoutComponentRegistry::Register<CGameScreen>("CGameScreen",
                                                    [](CGameScreen& c, const CLayoutFields& f)
                                                    {
                                                        f.Component("transition", c.transition);
                                                        f.Component("background", c.background);
                                                    });
    CLayoutComponentRegistry::Register<CGameScreenTransition>(
        "CGameScreenTransition",
        [](CGameScreenTransition& c, const CLayoutFields& f)
        {
            Rect(f, "content", c.content);
            Rect(f, "transitionRect", c.transitionRectTransform);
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
                                                        f.Component("label", c.label);
                                                        f.Component("button", c.button);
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
                                                     f.Enum("imageSize", c.imageSize,
                                                            {{"Small", ECurrencySize::Small},
                                                             {"Medium", ECurrencySize::Medium},
                                                             {"Big", ECurrencySize::Big}});
                                                     if (Platform::CObject* source = f.Node("particleSource"))
                                                         c.particleSource = &source->Transform();
                                                 });
    CLayoutComponentRegistry::Register<CUiUnit>("CUiUnit",
                                                [](CUiUnit& c, const CLayoutFields& f)
                                                {
                                                    f.Field("setLargeIcon", c.setLargeIcon);
                                                    Image(f, "icon", c.icon);
                                                    f.Component("tier", c.tier);
                                                    f.Component("attack", c.attack);
                                                    f.Component("health", c.health);
                                                });
    CLayoutComponentRegistry::Register<VelmoEngine::CMultiImageBase>("CMultiImageBase", BindMultiImage);
    CLayoutComponentRegistry::Register<CMenuArenaWheel>("CMenuArenaWheel", BindArenaWheel);
    CLayoutComponentRegistry::Register<CMenuArenaWheelCore>("CMenuArenaWheelCore", BindArenaWheelCore);
    CLayoutComponentRegistry::Register<CMenuArenaWheelItem>("CMenuArenaWheelItem", BindArenaWheelItem);
    CLayoutComponentRegistry::Register<CMenuArenaWheelArrow>("CMenuArenaWheelArrow",
                                                             NoFields<CMenuArenaWheelArrow>);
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
}

void UnregisterInterfaceLayoutComponents()
{
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
}
}  // namespace Pexora
