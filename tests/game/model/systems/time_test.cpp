#include <gtest/gtest.h>

#include "game/model/systems/time.h"
#include "platform/time/wall_clock.h"

namespace
{
using Pexora::CTime;

// Unix seconds of 0001-01-02 00:00:00 UTC.
constexpr int64_t kSecondDayOfYearOne = -62135596800 + 86400;
constexpr int64_t kDay = 86400;

class TimeTest : public ::testing::Test
{
protected:
    void SetUp() override { Platform::CWallClock::Install(&clock); }
    void TearDown() override { Platform::CWallClock::Install(nullptr); }

    Platform::CFakeWallClock clock;
};

TEST_F(TimeTest, CountsSecondsAndDaysFromYearOne)
{
    clock.Set(kSecondDayOfYearOne);
    EXPECT_EQ(CTime::GetTime(), 86400);
    EXPECT_EQ(CTime::GetDay(), 1);
    // Before the Unix epoch too, the fraction is cut off towards the earlier second.
    clock.SetMilliseconds(kSecondDayOfYearOne * 1000 + 999);
    EXPECT_EQ(CTime::GetTime(), 86400);

    clock.Set(0);  // the Unix epoch is day 719162
    EXPECT_EQ(CTime::GetDay(), 719162);
    EXPECT_EQ(CTime::GetTime(), 719162 * kDay);
    EXPECT_EQ(CTime::GetTimeUtc().time_since_epoch().count(), 0);
}

TEST_F(TimeTest, LocalTimeEastOfUtcIsAheadByTheZoneOffset)
{
    clock.Set(1'700'000'000);
    clock.SetOffset(2 * 3600);
    EXPECT_EQ(CTime::GetTimeLocal() - CTime::GetTime(), 2 * 3600);
}

TEST_F(TimeTest, SecondsUntilLocalMidnight)
{
    struct SCase
    {
        int64_t localSecondOfDay;
        int64_t offset;
        int64_t expected;
        int64_t milliseconds = 0;  // into the second
    };
    const SCase cases[] = {
        {0, 0, 86400},  // at midnight itself a whole day remains
        {23 * 3600 + 59 * 60 + 59, 0, 1},
        {23 * 3600 + 59 * 60 + 30, 0, 30},
        {12 * 3600, 0, 12 * 3600},
        {23 * 3600 + 59 * 60 + 30, 3600, 30},  // local midnight, not UTC midnight
        {23 * 3600 + 59 * 60 + 30, -5 * 3600, 30},
        {23 * 3600 + 59 * 60 + 59, 0, 0, 500},  // the half second left is cut off
        {23 * 3600 + 59 * 60 + 59, 3600, 0, 999},
        {0, 0, 86399, 1},
        {12 * 3600, 0, 12 * 3600 - 1, 250},
    };
    const int64_t someUtcMidnight = 1'700'006'400 - 1'700'006'400 % kDay;
    for (const SCase& c : cases)
    {
        clock.SetOffset(c.offset);
        clock.SetMilliseconds((someUtcMidnight + c.localSecondOfDay - c.offset) * 1000 + c.milliseconds);
        EXPECT_EQ(CTime::GetTimeUntilMidnight(), c.expected)
            << c.localSecondOfDay << "." << c.milliseconds << " offset " << c.offset;
    }
}
}  // namespace
