/*
 * Covers the components that prepare scene objects for a lightmap bake and put them back
 * afterwards. One switches its object on or off depending on whether a bake is running; the other
 * activates its object, lifts it to a height per bake state and later restores what it found. A
 * timeline on the object is held at its start so that it cannot move things during the bake.
 * Results are read from the object itself and from captured log lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/presentation/batching/config_lightmapping.h"
#include "engine/presentation/batching/light_map_settings.h"
#include "engine/presentation/batching/light_probes_checker.h"
#include "engine/presentation/batching/lightmapp_disable.h"
#include "engine/presentation/batching/timeline_player.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace VelmoEngine;

// Is both a component and a timeline player, so the settings can find it on the object. It notes
// the calls in order, since the order is what gets checked.
class CRecordingTimeline final : public Platform::CComponent, public ITimelinePlayer
{
public:
    void Play() override { calls.push_back("Play"); }
    void Pause() override { calls.push_back("Pause"); }
    void SetTime(double time) override
    {
        // Cutting the time to a whole number keeps the text at "SetTime 0" instead of a string of
        // decimals.
        calls.push_back("SetTime " + std::to_string(static_cast<int>(time)));
    }
    std::vector<std::string> calls;
};

TEST(LightmappDisableTest, SwitchesItsObjectForTheBakeAsItsStateSays)
{
    // Enable means on during the bake and off otherwise; Disable is the reverse.
    const struct
    {
        ELightmappState State;
        bool Baking;
        bool Active;
    } cases[] = {
        {ELightmappState::Enable, true, true},
        {ELightmappState::Enable, false, false},
        {ELightmappState::Disable, true, false},
        {ELightmappState::Disable, false, true},
    };
    Platform::CWorld world;
    for (const auto& test : cases)
    {
        // Each row gets a new object, which starts active. After the bake, Enable therefore
        // changes it and is logged, while Disable finds it active already and stays silent.
        Platform::CObject& object = world.CreateObject("Lamp");
        auto* disable = object.AddComponent<CLightmappDisable>();
        disable->StateForLightmapping = test.State;
        PexoraTest::CLogCapture log;
        disable->SetState(test.Baking);
        EXPECT_EQ(object.ActiveSelf(), test.Active);
        // Only a switch back after the bake that changes the object is reported.
        EXPECT_EQ(log.Contains("CLightmappDisable object set to oposite state"),
                  !test.Baking && !test.Active);
    }
}

TEST(LightmappDisableTest, AnObjectWithoutAStateSaysSoAndStaysAsItIs)
{
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Lamp");
    PexoraTest::CLogCapture log;
    // The state is left at its default, which counts as not configured: the call logs a message
    // and does not touch the object.
    object.AddComponent<CLightmappDisable>()->SetState(true);
    EXPECT_TRUE(
        log.Contains("U objektu(Lamp) neni nastaven spravne parametr na komponente CLightmappDisable"));
    EXPECT_TRUE(object.ActiveSelf());
}

class LightMapSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object.Transform().SetPosition({1.0f, 3.0f, 2.0f});
        // Starting inactive and at a known position gives the revert two things to restore.
        object.SetActive(false);
    }
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Island");
    CLightMapSettings* settings = object.AddComponent<CLightMapSettings>();
};

TEST_F(LightMapSettingsTest, LiftsTheObjectForEachBakeAndRevertsToTheStateBeforeTheFirst)
{
    object.AddComponent<CLightProbesChecker>();  // a marker for the bake tools; changes nothing
    settings->SetState(1);
    EXPECT_TRUE(object.ActiveSelf());
    // The height is the state number times 200, giving 200 and then 400, while x and z stay as
    // they were.
    EXPECT_EQ(object.Transform().Position().y, static_cast<float>(CConfigLightmapping::C_INCRESING_Y_VALUE));
    EXPECT_EQ(object.Transform().Position(), glm::vec3(1.0f, 200.0f, 2.0f));
    // A second bake without a revert in between must not overwrite the saved state; otherwise the
    // revert would leave the object active at height 200.
    settings->SetState(2);
    EXPECT_EQ(object.Transform().Position(), glm::vec3(1.0f, 400.0f, 2.0f));

    PexoraTest::CLogCapture log;
    settings->Revert();
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(object.Transform().Position(), glm::vec3(1.0f, 3.0f, 2.0f));
    EXPECT_TRUE(log.Contains("CLightMapSettings reverted"));

    // Without clearing, the line from the first revert would still be found and hide whether the
    // second one did nothing.
    log.Clear();
    settings->Revert();
    EXPECT_FALSE(log.Contains("CLightMapSettings reverted")) << "nothing left to revert";
}

TEST_F(LightMapSettingsTest, AFixedHeightIsUsedWhenNotSetAutomatically)
{
    settings->automaticSetYValue = false;
    settings->yValue = 55.0f;
    // With the automatic height off the value is taken as it stands, so state 3 gives 55 and not
    // 600.
    settings->SetState(3);
    EXPECT_EQ(object.Transform().Position().y, 55.0f);
}

TEST_F(LightMapSettingsTest, ATimelineIsHeldAtItsStartAndReported)
{
    auto* timeline = object.AddComponent<CRecordingTimeline>();
    PexoraTest::CLogCapture log;
    settings->SetState(1);
    // Playing comes first, then the pause, and the time is set back to zero last, so the timeline
    // rests at its start.
    EXPECT_EQ(timeline->calls, (std::vector<std::string>{"Play", "Pause", "SetTime 0"}));
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("Island has a timeline player"));
}
}  // namespace
