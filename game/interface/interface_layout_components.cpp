#include "game/interface/interface_layout_components.h"

#include <string>
#include <vector>

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/tweens/tweener.h"
#include "game/interface/floating/floating_layout_binders.h"
#include "game/interface/floating/ui_floating_health_manager.h"
#include "game/interface/floating/ui_floating_number_manager.h"
#include "game/interface/floating/ui_floating_tier_manager.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_try_close_on_click.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/screen/game_screen_block.h"
#include "game/interface/screen/game_screen_transition.h"
#include "game/interface/screen/ui_currency.h"
#include "game/interface/tap_to_continue_fade_in.h"
#include "game/interface/tap_to_continue_pulse.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/interface/ui_number.h"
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
                              "CUiFloatingHealth",
                              "CUiFloatingNumber",
                              "CUiFloatingTier",
                              "CUiFloatingHand",
                              "CUiFloatingHealthManager",
                              "CUiFloatingNumberManager",
                              "CUiFloatingTierManager",
                              "CUiFloatingHandManager"};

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

void BindStatistic(CUiStatistic& c, const CLayoutFields& f)
{
    f.Enum("statistic", c.type, {{"Health", EStatistic::Health}, {"Attack", EStatistic::Attack}});
    Image(f, "icon", c.icon);
    f.Component("label", c.label);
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
}

void UnregisterInterfaceLayoutComponents()
{
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
}
}  // namespace Pexora
