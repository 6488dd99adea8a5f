/*
 * Ties the engine's quality switch to the player's settings section: an object is shown or hidden
 * as the quality changes, and the switch gives up its listener when it is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/presentation/batching/quality_based_disabler.h"
#include "platform/object/world.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using Pexora::CPlayerDataSettings;
using Pexora::ESettingsQuality;

class QualityBasedDisablerSettingsTest : public PexoraTest::CPlayerDataTest
{
};

// The engine's quality switch over the player's own settings section.
TEST_F(QualityBasedDisablerSettingsTest, FollowsThePlayersQualitySetting)
{
    auto data = MakeData();
    Platform::CWorld& world = World();  // the suite's own
    data->Settings().ChangeQuality(ESettingsQuality::Low);
    Platform::CObject& props = world.CreateObject("Props");

    auto* disabler = world.CreateObject("Decoration")
                         .AddComponent<VelmoEngine::CQualityBasedDisabler<CPlayerDataSettings>>();
    disabler->SetObjects({&props});
    // With None as the upper end the range stays open upwards, so Epic is inside it and Low is
    // below it.
    disabler->SetQualityRange(ESettingsQuality::Medium, ESettingsQuality::None);
    // Connecting the settings applies the current quality at once: the props are hidden before any
    // change is announced.
    disabler->SetSettingsSource([&data] { return &data->Settings(); });
    EXPECT_FALSE(props.ActiveSelf());

    data->Settings().ChangeQuality(ESettingsQuality::Epic);
    EXPECT_TRUE(props.ActiveSelf());
    data->Settings().ChangeQuality(ESettingsQuality::Low);
    EXPECT_FALSE(props.ActiveSelf());

    world.Destroy(&disabler->Object());
    world.Step(0.016);
    // The settings are destroyed before the world here, and a listener left behind would point to
    // a destroyed component.
    EXPECT_EQ(data->Settings().OnQualityChange.ListenerCount(), 0u);
}
}  // namespace
