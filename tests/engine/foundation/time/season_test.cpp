/*
 * Covers the path from a calendar date to switched scene objects: a season decides whether a day
 * lies in its range, the manager picks the active season from its array, and activators turn their
 * objects on or off to match. The manager tests set the date through an installed fake clock. A
 * new date reaches the objects only when something triggers a check, such as the application
 * regaining focus.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/foundation/time/season_activator.h"
#include "engine/foundation/time/season_manager.h"
#include "platform/object/world.h"
#include "platform/time/wall_clock.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace std::chrono;
using VelmoEngine::CSeason;
using VelmoEngine::ESeason;

// Dates are written day first, so this runs from 1 December to 6 January. The end lies earlier in
// the year than the start, which makes the range wrap over New Year.
const CSeason kChristmas{ESeason::Christmas, {1, 12}, {6, 1}};

// Gives noon UTC of the date, so a local offset of less than twelve hours either way still lands
// on the same day. For 2 January 1970 that is 86400 + 43200 = 129600.
int64_t UtcSeconds(year_month_day date)
{
    return sys_seconds(sys_days(date)).time_since_epoch().count() + 12 * 3600;
}

TEST(SeasonTest, WrappingSeasonIncludesBothEnds)
{
    struct SCase
    {
        year_month_day Day;
        bool Active;
    };
    const std::vector<SCase> cases = {
        {2023y / 12 / 31, true}, {2024y / 1 / 1, true},  {2024y / 1 / 6, true},
        {2024y / 1 / 7, false},  {2023y / 12 / 1, true}, {2023y / 11 / 30, false},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(kChristmas.IsActive(c.Day), c.Active) << static_cast<unsigned>(c.Day.day());
}

TEST(SeasonTest, OneDaySeason)
{
    const CSeason single{ESeason::Christmas, {24, 12}, {24, 12}};
    EXPECT_TRUE(single.IsActive(2023y / 12 / 24));
    EXPECT_FALSE(single.IsActive(2023y / 12 / 23));
    EXPECT_FALSE(single.IsActive(2023y / 12 / 25));
}

TEST(SeasonTest, LeapDayInAYearWithoutOneDoesNotBreak)
{
    // In 2023 an end on 29 February acts as 28 February: that day is still in and 1 March is out.
    const CSeason endsOnLeapDay{ESeason::Christmas, {20, 2}, {29, 2}};
    EXPECT_TRUE(endsOnLeapDay.IsActive(2023y / 2 / 28));
    EXPECT_FALSE(endsOnLeapDay.IsActive(2023y / 3 / 1));
    EXPECT_TRUE(endsOnLeapDay.IsActive(2024y / 2 / 29));
    // A start on 29 February moves the other way in a year without one: 28 February is out and the
    // season opens on 1 March.
    const CSeason startsOnLeapDay{ESeason::Christmas, {29, 2}, {10, 3}};
    EXPECT_FALSE(startsOnLeapDay.IsActive(2023y / 2 / 28));
    EXPECT_TRUE(startsOnLeapDay.IsActive(2023y / 3 / 1));
}

class SeasonManagerTest : public ::testing::Test
{
protected:
    SeasonManagerTest() : manager(world.CreateObject("Seasons").AddComponent<VelmoEngine::CSeasonManager>())
    {
        Platform::CWallClock::Install(&clock);
    }
    // This body runs before the members are destroyed, so the installed pointer is withdrawn while
    // the clock it points to still exists.
    ~SeasonManagerTest() override { Platform::CWallClock::Install(nullptr); }

    void SetToday(year_month_day date) { clock.Set(UtcSeconds(date)); }

    Platform::CFakeWallClock clock;
    // Has to stay above the manager, which the constructor creates from this world; members are
    // initialised in the order they are declared.
    Platform::CWorld world;
    VelmoEngine::CSeasonManager* manager;
};

TEST_F(SeasonManagerTest, EarlierSeasonInTheArrayWins)
{
    SetToday(2023y / 12 / 20);
    // 20 December lies in both ranges, so the order of the array alone decides. The different
    // season value makes the winner visible.
    const CSeason overlapping{ESeason::None, {15, 12}, {25, 12}};
    manager->Init({kChristmas, overlapping});
    EXPECT_EQ(VelmoEngine::CSeasonManager::ActiveSeason(), ESeason::Christmas);
    manager->Init({overlapping, kChristmas});
    EXPECT_EQ(VelmoEngine::CSeasonManager::ActiveSeason(), ESeason::None);
}

TEST_F(SeasonManagerTest, ActivatorsFollowTheSeasonAcrossFocusChanges)
{
    SetToday(2023y / 11 / 20);
    Platform::CObject& tree = world.CreateObject("Tree");
    tree.AddComponent<VelmoEngine::CSeasonActivator>()->season = ESeason::Christmas;
    Platform::CObject& hiddenParent = world.CreateObject("Hidden");
    // A search that skips inactive objects would miss the lights below this parent. The checks
    // read the object's own flag, which does not depend on the parent.
    hiddenParent.SetActive(false);
    Platform::CObject& lights = world.CreateObject("Lights", &hiddenParent);
    lights.AddComponent<VelmoEngine::CSeasonActivator>()->season = ESeason::Christmas;

    manager->Init({kChristmas});
    manager->FindAndRefreshAllSeasonalObjectsInScene();
    EXPECT_FALSE(tree.ActiveSelf());
    EXPECT_FALSE(lights.ActiveSelf());

    SetToday(2023y / 12 / 24);
    world.SendAppFocus(false);
    EXPECT_FALSE(tree.ActiveSelf()) << "losing focus checks nothing";
    world.SendAppFocus(true);
    EXPECT_TRUE(tree.ActiveSelf());
    EXPECT_TRUE(lights.ActiveSelf()) << "found below an inactive parent too";
}

TEST_F(SeasonManagerTest, LeapDayAndImpossibleDatesAreRejected)
{
    PexoraTest::CLogCapture log;
    manager->Init({kChristmas});
    EXPECT_TRUE(manager->AreSeasonsValid());
    EXPECT_TRUE(log.Lines().empty());

    // 29 February is a real date in some years, yet it is refused with a message of its own
    // besides the general one.
    manager->Init({kChristmas, CSeason{ESeason::Christmas, {29, 2}, {3, 3}}});
    EXPECT_FALSE(manager->AreSeasonsValid());
    EXPECT_TRUE(log.Contains(
        "Sezona Christmas ma nastaveny zaciatok, alebo koniec na 29.2. Tento den neni kazdy rok!"));
    EXPECT_TRUE(log.Contains("Sezona Christmas ma v CConfigGame nastaveny nevalidny datum!"));

    // Earlier lines stay in the capture, so without this the count below would include them. 31
    // April exists in no year and logs a single line.
    log.Clear();
    manager->Init({CSeason{ESeason::Christmas, {31, 4}, {3, 5}}});
    EXPECT_FALSE(manager->AreSeasonsValid());
    EXPECT_EQ(log.Lines().size(), 1u);
}
}  // namespace
