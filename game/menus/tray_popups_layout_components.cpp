/*
 * Registers the settings, rate-us, new-location and tray components with the layout registry, each
 * under a type name and with a binder that fills its designer fields from the layout. Binders with
 * several steps or several users are functions, the short ones are lambdas at the call. The
 * strings are the contract with the layout data: a type or field renamed only here no longer
 * matches the layouts that use it. The list of type names lets the unregister function take the
 * same set out again.
 */
#include "game/menus/tray_popups_layout_components.h"

#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/layout_field_helpers.h"
#include "game/interface/ui_number.h"
#include "game/menus/new_location/menu_new_location.h"
#include "game/menus/new_location/menu_new_location_frames.h"
#include "game/menus/new_location/ui_button_share.h"
#include "game/menus/rate_us/menu_rate_us.h"
#include "game/menus/rate_us/menu_rate_us_button.h"
#include "game/menus/settings/menu_settings.h"
#include "game/menus/settings/menu_settings_quality.h"
#include "game/menus/settings/menu_settings_rate_us.h"
#include "game/menus/settings/menu_settings_sounds.h"
#include "game/menus/settings/slider_selectable.h"
#include "game/menus/settings/ui_slider.h"
#include "game/menus/settings/ui_slider_update_visual.h"
#include "game/menus/tray/menu_tray_icons.h"
#include "game/menus/tray/menu_tray_icons_manager.h"
#include "platform/ui/clickable.h"
#include "platform/ui/slider.h"

namespace Pexora
{
namespace
{
using VelmoEngine::CLayoutComponentRegistry;
using VelmoEngine::CLayoutFields;

// The longest vertical step between two tray icons. [Units: canvas units]
constexpr float kLongestTrayStep = 1000.0f;

void BindSlider(CUiSlider& c, const CLayoutFields& f)
{
    // The arguments run in pairs, a field name followed by the member it fills, so a new field has
    // to add both side by side.
    LayoutFields::NamedComponents(f, "control", c.control, "slider", c.slider, "clickArea", c.clickArea);
    c.enabledText = f.Node("enabledText", true);
    c.disabledText = f.Node("disabledText", true);
}

void BindRateUs(CMenuRateUs& c, const CLayoutFields& f)
{
    // The fields common to the menus are bound by the shared binder, and only this menu's own
    // fields follow.
    BindMenuPexora(c, f);
    LayoutFields::Transform(f, "particleSource", c.particleSource);
    LayoutFields::NamedComponents(f, "labelReward", c.labelReward, "rewardImage", c.rewardImage,
                                  "rateUsButton", c.rateUsButton);
}

void BindNewLocation(CMenuNewLocation& c, const CLayoutFields& f)
{
    // As with the rate-us menu, leaving this call out would leave the common menu fields unbound.
    BindMenuPexora(c, f);
    LayoutFields::NamedComponents(f, "locationNameWithBg", c.locationNameWithBg, "locationVisualWithBg",
                                  c.locationVisualWithBg, "shareButton", c.shareButton);
}

void BindTrayIcons(CMenuTrayIconsManager& c, const CLayoutFields& f)
{
    // The manager walks this list from front to back, so its order is the order of the icons from
    // the start position downwards.
    f.Components("trayIcons", c.trayIcons);
    LayoutFields::Rect(f, "startPosition", c.startPosition);
    // The manager subtracts this step from y, so the lower bound of 0 keeps the stack from growing
    // upwards. A step of 120 puts the second visible icon 120 units below the first.
    f.Ranged("posOffsetY", c.posOffsetY, 0.0f, kLongestTrayStep);
}

// Takes the base class so that one binder serves both tray icons, which add no designer fields of
// their own.
void BindTrayIcon(CMenuTrayIconBase& c, const CLayoutFields& f)
{
    f.Component("button", c.button);
    c.markerHolder = f.Node("markerHolder", true);
}

// Stands in for a binder where a component has no designer fields; as a template it fits whichever
// type is being registered.
template <typename T>
void NoFields(T&, const CLayoutFields&)
{
}

// Has to name the same sixteen types that are registered below. A type registered there but left
// out here would stay in the registry after the unregister function has run.
const char* const kTypes[] = {"CMenuSettings",
                              "CMenuSettingsQuality",
                              "CMenuSettingsSounds",
                              "CMenuSettingsRateUs",
                              "CUiSlider",
                              "CSliderSelectable",
                              "CUiSliderUpdateVisual",
                              "CMenuRateUs",
                              "CMenuRateUsButton",
                              "CMenuNewLocation",
                              "CMenuNewLocationNameWithBg",
                              "CMenuNewLocationVisualWithBg",
                              "CUiButtonShare",
                              "CMenuTrayIconsManager",
                              "CMenuTrayIconOfflineEarnings",
                              "CMenuTrayIconTreasureHunt"};
}  // namespace

// In each call the template argument picks the class to bind, and the string is the name it is
// registered under. A new component needs its call here and its name in kTypes.
void RegisterTrayPopupsLayoutComponents()
{
    // The settings menu has no fields beyond the common ones, so the shared binder is passed
    // directly.
    CLayoutComponentRegistry::Register<CMenuSettings>("CMenuSettings", BindMenuPexora);
    CLayoutComponentRegistry::Register<CMenuSettingsQuality>(
        "CMenuSettingsQuality",
        [](CMenuSettingsQuality& c, const CLayoutFields& f)
        {
            LayoutFields::NamedComponents(f, "leftArrow", c.leftArrow, "rightArrow", c.rightArrow);
            LayoutFields::Text(f, "qualityText", c.qualityText);
        });
    CLayoutComponentRegistry::Register<CMenuSettingsSounds>(
        "CMenuSettingsSounds", [](CMenuSettingsSounds& c, const CLayoutFields& f)
        { LayoutFields::NamedComponents(f, "soundSlider", c.soundSlider, "musicSlider", c.musicSlider); });
    CLayoutComponentRegistry::Register<CMenuSettingsRateUs>("CMenuSettingsRateUs",
                                                            [](CMenuSettingsRateUs& c, const CLayoutFields& f)
                                                            { f.Component("rateUsButton", c.rateUsButton); });
    // The slider's own fields are bound here; the selectable and the visual updater after it are
    // components of their own, each with a separate registration.
    CLayoutComponentRegistry::Register<CUiSlider>("CUiSlider", BindSlider);
    // Registered although it has nothing to bind, so that the type name is known to the registry.
    CLayoutComponentRegistry::Register<CSliderSelectable>("CSliderSelectable", NoFields<CSliderSelectable>);
    CLayoutComponentRegistry::Register<CUiSliderUpdateVisual>(
        "CUiSliderUpdateVisual", [](CUiSliderUpdateVisual& c, const CLayoutFields& f)
        { LayoutFields::NamedComponents(f, "slider", c.slider, "multiImage", c.multiImage); });
    CLayoutComponentRegistry::Register<CMenuRateUs>("CMenuRateUs", BindRateUs);
    CLayoutComponentRegistry::Register<CMenuRateUsButton>("CMenuRateUsButton",
                                                          [](CMenuRateUsButton& c, const CLayoutFields& f)
                                                          { f.Component("button", c.button); });
    // The menu binds only references to its name and picture parts; the texts and images inside
    // those are bound by the two registrations that follow.
    CLayoutComponentRegistry::Register<CMenuNewLocation>("CMenuNewLocation", BindNewLocation);
    CLayoutComponentRegistry::Register<CMenuNewLocationNameWithBg>(
        "CMenuNewLocationNameWithBg",
        [](CMenuNewLocationNameWithBg& c, const CLayoutFields& f)
        {
            LayoutFields::Text(f, "locationName", c.locationName);
            LayoutFields::Image(f, "bgFrame", c.bgFrame);
        });
    CLayoutComponentRegistry::Register<CMenuNewLocationVisualWithBg>(
        "CMenuNewLocationVisualWithBg",
        [](CMenuNewLocationVisualWithBg& c, const CLayoutFields& f)
        {
            LayoutFields::Image(f, "locationImage", c.locationImage);
            LayoutFields::Image(f, "outerBgFrame", c.outerBgFrame);
            LayoutFields::Image(f, "innerBgFrame", c.innerBgFrame);
        });
    CLayoutComponentRegistry::Register<CUiButtonShare>(
        "CUiButtonShare", [](CUiButtonShare& c, const CLayoutFields& f) { f.Component("button", c.button); });
    CLayoutComponentRegistry::Register<CMenuTrayIconsManager>("CMenuTrayIconsManager", BindTrayIcons);
    // The two icons differ only in their overridden methods, so the layout describes them with the
    // same two fields.
    CLayoutComponentRegistry::Register<CMenuTrayIconOfflineEarnings>("CMenuTrayIconOfflineEarnings",
                                                                     BindTrayIcon);
    CLayoutComponentRegistry::Register<CMenuTrayIconTreasureHunt>("CMenuTrayIconTreasureHunt", BindTrayIcon);
}

void UnregisterTrayPopupsLayoutComponents()
{
    // Removal needs only the name, so a plain list of strings is enough and no component type is
    // mentioned.
    for (const char* type : kTypes)
        CLayoutComponentRegistry::Unregister(type);
}
}  // namespace Pexora
