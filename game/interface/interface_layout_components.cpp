#include "game/interface/interface_layout_components.h"

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_fields.h"
#include "engine/presentation/tweens/tweener.h"
#include "game/interface/menu_arena.h"
#include "game/interface/menu_try_close_on_click.h"
#include "game/interface/tap_to_continue_fade_in.h"
#include "game/interface/tap_to_continue_pulse.h"
#include "platform/ui/canvas_group.h"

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
}
}  // namespace Pexora
