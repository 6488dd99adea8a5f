/*
 * Works the settings popup through its sound switch, its quality arrows and its store button, and
 * checks that what the popup shows and what the player data stores change together. The switch is
 * driven by pointer events with an optional move in between, which is how a drag is told from a
 * tap. The quality cases share one open popup and bring it to their starting state themselves.
 */
#include "game/menus/settings/menu_settings.h"

#include "game/menus/settings/menu_settings_quality.h"
#include "game/menus/settings/slider_selectable.h"
#include "game/menus/settings/ui_slider.h"
#include "platform/ui/slider.h"
#include "tests/game/menus/popups_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class MenuSettingsTest : public PopupsTest
{
protected:
    CMenuSettings& Open()
    {
        menus->OpenSettings();
        Steps();
        CMenuSettings* menu = Menu<CMenuSettings>(EMenuId::Settings);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    CUiSlider& Sound(CMenuSettings& menu)
    {
        return *menu.Object().FindChild("Panel/Sounds/Sound/Slider")->GetComponent<CUiSlider>();
    }
    // A press on the handle, the pointer dragged to value (none: not moved) and the release.
    static void Drag(CUiSlider& slider, std::optional<float> value)
    {
        Platform::SPointerEventData pointer;
        // The press and the release go to the handle, and the move is made by setting the
        // control's value between them. With no value the control stays where it was, which counts
        // as a tap.
        slider.slider->OnPointerDown(pointer);
        if (value)
            slider.control->SetValue(*value);
        slider.slider->OnPointerUp(pointer);
    }
};

TEST_F(MenuSettingsTest, ADraggedSwitchSnapsToTheNearerEndAndStoresTheFlag)
{
    // 0.6 is nearer to 1 and turns the sound on, 0.4 is nearer to 0 and turns it off. In the last
    // case the switch starts off and is let go at 0.4: it was moved, so it snaps back to 0 and
    // does not flip as a tap would.
    const struct
    {
        bool StartsOn;
        float ReleasedAt;
        float Snapped;
        bool Flag;
    } cases[] = {{false, 0.6f, 1.0f, true}, {true, 0.4f, 0.0f, false}, {false, 0.4f, 0.0f, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.ReleasedAt);
        CMenuSettings& menu = Open();
        CUiSlider& slider = Sound(menu);
        // Setting the value also stores the flag, which the ASSERT confirms before the drag
        // begins.
        slider.SetValue(c.StartsOn ? 1.0f : 0.0f);
        ASSERT_EQ(data.Settings().SoundEnabled(), c.StartsOn);
        Drag(slider, c.ReleasedAt);
        EXPECT_FLOAT_EQ(slider.Value(), c.Snapped);
        EXPECT_EQ(data.Settings().SoundEnabled(), c.Flag);
        // One of the two pictures is shown at a time, and it has to agree with the stored flag.
        EXPECT_EQ(menu.Object().FindChild("Panel/Sounds/Sound/Slider/On")->ActiveSelf(), c.Flag);
        EXPECT_EQ(menu.Object().FindChild("Panel/Sounds/Sound/Slider/Off")->ActiveSelf(), !c.Flag);
        menus->CloseAllMenus();
        Steps();
    }
}

TEST_F(MenuSettingsTest, ATapOnTheHandleOrOnTheLabelFlipsTheSwitch)
{
    CMenuSettings& menu = Open();
    CUiSlider& slider = Sound(menu);
    ASSERT_FLOAT_EQ(slider.Value(), 1.0f) << "a new player's sound is on";
    // The switch is turned off first, so the two taps go from off to on and back to off, and the
    // label's tap then turns it on again.
    slider.SetValue(0.0f);

    Drag(slider, std::nullopt);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_TRUE(data.Settings().SoundEnabled());
    Drag(slider, std::nullopt);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    EXPECT_FALSE(data.Settings().SoundEnabled());

    Click(menu.Object(), "Panel/Sounds/Sound/ClickArea");
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_TRUE(data.Settings().SoundEnabled());
    // Sound and music are stored apart; a tap on the sound's label must leave the music flag
    // alone.
    EXPECT_TRUE(data.Settings().MusicEnabled()) << "the other switch stays";
}

TEST_F(MenuSettingsTest, TheArrowsStepTheQualityWithoutWrappingRound)
{
    // Each end is tried in both directions: Low stays Low on a left step and Epic stays Epic on a
    // right step. The highest state is called Epic in code but reads High on screen.
    const struct
    {
        ESettingsQuality From;
        bool Right;
        ESettingsQuality To;
        const char* Text;
    } cases[] = {
        {ESettingsQuality::Low, false, ESettingsQuality::Low, "Low"},
        {ESettingsQuality::Low, true, ESettingsQuality::Medium, "Medium"},
        {ESettingsQuality::Medium, true, ESettingsQuality::Epic, "High"},
        {ESettingsQuality::Epic, true, ESettingsQuality::Epic, "High"},
        {ESettingsQuality::Epic, false, ESettingsQuality::Medium, "Medium"},
        {ESettingsQuality::Medium, false, ESettingsQuality::Low, "Low"},
    };
    CMenuSettings& menu = Open();
    auto& quality = *menu.Object().FindChild("Panel/Quality")->GetComponent<CMenuSettingsQuality>();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(EnumName(c.From)) + (c.Right ? " right" : " left"));
        // Two steps down reach Low from any of the three states, because the steps stop at the end
        // and don't wrap. The loop then steps up to the wanted state: once for Medium, twice for
        // Epic.
        quality.StepDown();
        quality.StepDown();
        for (int step = ToInt(ESettingsQuality::Low); step < ToInt(c.From); ++step)
            quality.StepUp();
        // A wrong starting state would make the arrow check meaningless, so the test stops here.
        ASSERT_EQ(quality.CurrentState(), c.From);
        Click(menu.Object(), c.Right ? "Panel/Quality/Right" : "Panel/Quality/Left");
        // The arrow must change three things at once: the widget's state, the stored setting and
        // the text.
        EXPECT_EQ(quality.CurrentState(), c.To);
        EXPECT_EQ(data.Settings().Quality(), c.To);
        EXPECT_EQ(TextOf(menu.Object(), "Panel/Quality/Value"), c.Text);
    }
}

TEST_F(MenuSettingsTest, RateUsOpensTheStorePageOverHttps)
{
    CMenuSettings& menu = Open();
    Click(menu.Object(), "Panel/RateUs");
    ASSERT_EQ(urls.Opened().size(), 1u);
    EXPECT_TRUE(urls.Opened().front().starts_with("https://"));
}
}  // namespace
}  // namespace PexoraTest
