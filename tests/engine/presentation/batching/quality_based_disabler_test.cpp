/*
 * Checks that a CQualityBasedDisabler switches its objects on and off as the quality in a fake
 * settings section changes. MakeDisabler wires a switch to two objects, a range and a source that
 * yields the settings or null; the tests then change the quality through CFakeSettings, whose
 * event reaches the switch. They also cover a deactivated switch, a null entry and a source that
 * no longer yields settings.
 */
#include "engine/presentation/batching/quality_based_disabler.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/foundation/events/event.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
enum class EQuality : int32_t
{
    None = 0,
    Low = 1,
    Medium = 2,
    Epic = 3,
};

// The shape of the player's settings section the switch follows.
class CFakeSettings
{
public:
    VelmoEngine::CEvent<EQuality> OnQualityChange;
    EQuality Quality() const { return quality; }
    void ChangeQuality(EQuality value)
    {
        // Stored before the event goes out, so a listener that asks Quality() instead of using the
        // argument gets the new value too.
        quality = value;
        OnQualityChange.Invoke(value);
    }

private:
    EQuality quality = EQuality::Low;
};

using CDisabler = VelmoEngine::CQualityBasedDisabler<CFakeSettings>;

class QualityBasedDisablerTest : public ::testing::Test
{
protected:
    CDisabler& MakeDisabler(EQuality minimum, EQuality maximum)
    {
        auto* disabler = world.CreateObject("Decoration").AddComponent<CDisabler>();
        disabler->SetObjects({&props, &lights});
        disabler->SetQualityRange(minimum, maximum);
        // The source is given last, when objects and range are already set, because the tests
        // expect the current quality to be applied as soon as this returns.
        disabler->SetSettingsSource([this] { return rootsAlive ? &settings : nullptr; });
        return *disabler;
    }

    // Outlives the world, whose teardown lets the switches leave it.
    CFakeSettings settings;
    // The source lambda reads this flag, possibly as late as the world's teardown, so it must stay
    // declared before the world.
    bool rootsAlive = true;
    Platform::CWorld world;
    Platform::CObject& props = world.CreateObject("Props");
    Platform::CObject& lights = world.CreateObject("Lights");
};

TEST_F(QualityBasedDisablerTest, ObjectsFollowTheQualitySetting)
{
    struct SCase
    {
        const char* Name;
        EQuality Minimum;
        EQuality Maximum;
        bool Active[4];  // at None, Low, Medium, Epic
    };
    // None as a maximum means no upper limit: with Medium to None, Low (1) is below the minimum
    // and switches off, while Epic (3) stays on. As a minimum, None lets the lowest quality
    // through.
    const SCase cases[] = {
        {"Medium and up", EQuality::Medium, EQuality::None, {false, false, true, true}},
        {"up to Low", EQuality::None, EQuality::Low, {true, true, false, false}},
        {"the default range", EQuality::None, EQuality::Epic, {true, true, true, true}},
        {"Medium only", EQuality::Medium, EQuality::Medium, {false, false, true, false}},
    };
    for (const SCase& c : cases)
    {
        CDisabler& disabler = MakeDisabler(c.Minimum, c.Maximum);
        // The quality is Low at the start of each case, hence index 1.
        EXPECT_EQ(props.ActiveSelf(), c.Active[1]) << c.Name << ": the current quality applies at once";
        for (int q = 0; q < 4; ++q)
        {
            settings.ChangeQuality(static_cast<EQuality>(q));
            EXPECT_EQ(props.ActiveSelf(), c.Active[q]) << c.Name << " at " << q;
            EXPECT_EQ(lights.ActiveSelf(), c.Active[q]) << c.Name << " at " << q;
        }
        world.Destroy(&disabler.Object());
        // The switch has to be gone before the state is put back; a live one would answer the
        // change to Low by switching the objects again.
        world.Step(0.016);
        settings.ChangeQuality(EQuality::Low);
        props.SetActive(true);
        lights.SetActive(true);
    }
    EXPECT_EQ(settings.OnQualityChange.ListenerCount(), 0u) << "destroyed switches leave the event";
}

TEST_F(QualityBasedDisablerTest, ADeactivatedSwitchLeavesItsObjectsAndStopsFollowing)
{
    CDisabler& disabler = MakeDisabler(EQuality::Medium, EQuality::None);
    EXPECT_FALSE(props.ActiveSelf());
    disabler.Object().SetActive(false);
    settings.ChangeQuality(EQuality::Epic);
    // Epic lies inside the range, so a switch that still listened would have turned the objects
    // on.
    EXPECT_FALSE(props.ActiveSelf());

    disabler.Object().SetActive(true);
    EXPECT_TRUE(props.ActiveSelf()) << "shown again, it applies the quality of now";
}

TEST_F(QualityBasedDisablerTest, EmptyEntriesAreLoggedAndSkipped)
{
    PexoraTest::CLogCapture log;
    auto* disabler = world.CreateObject("Decoration").AddComponent<CDisabler>();
    // The null comes first, so props going inactive shows that the loop carries on past it.
    disabler->SetObjects({nullptr, &props});
    disabler->SetQualityRange(EQuality::Medium, EQuality::None);
    disabler->SetSettingsSource([this] { return &settings; });
    EXPECT_FALSE(props.ActiveSelf());
    EXPECT_TRUE(log.Contains("Na objektu Decoration je null v quality disableru"));
}

TEST_F(QualityBasedDisablerTest, AtTheEndTheGoneRootsAreLeftAlone)
{
    CDisabler& disabler = MakeDisabler(EQuality::Medium, EQuality::None);
    // From here the source returns null, so the destroyed switch cannot reach the event to leave
    // it, and its one listener stays counted.
    rootsAlive = false;
    world.Destroy(&disabler.Object());
    world.Step(0.016);
    EXPECT_EQ(settings.OnQualityChange.ListenerCount(), 1u) << "nothing was touched once the roots were gone";
}
}  // namespace
