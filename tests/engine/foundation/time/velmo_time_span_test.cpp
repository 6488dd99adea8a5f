/*
 * Checks how a number of seconds turns into text under the different providers, with changed
 * labels, and without allocating once the buffer has grown. A time span carries its seconds
 * together with a provider pointer, and asking for the time lets that provider shape the text. A
 * null provider gives the same text as the default three-part one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/time/velmo_time_span.h"
#include "tests/common/allocation_counter.h"

namespace
{
using VelmoEngine::IVelmoTimeSpanProvider;
using VelmoEngine::SVelmoTimeSpan;

struct SCase
{
    const IVelmoTimeSpanProvider* Provider;
    int64_t Seconds;
    std::string Expected;
};

TEST(VelmoTimeSpanTest, TextsOfEveryProvider)
{
    const IVelmoTimeSpanProvider* three = &SVelmoTimeSpan::DefaultFormat();
    const IVelmoTimeSpanProvider* two = &SVelmoTimeSpan::DefaultFormatTwoParts();
    const IVelmoTimeSpanProvider* trimmed = &SVelmoTimeSpan::FormatWithNoTrailingZeros();
    const IVelmoTimeSpanProvider* hms = &SVelmoTimeSpan::HMSFormat();
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Three parts keep the largest units and
    // drop the second, while the clock format leaves out the day and shows 01:01:01. Negative
    // spans read as zero.
    const std::vector<SCase> cases = {
        {three, 3725, "1h 2m 5s"},
        {three, 3600, "1h 0m 0s"},
        {three, 90061, "1d 1h 1m"},
        {three, 0, "0s"},
        {three, 59, "59s"},
        {three, -40, "0s"},
        {two, 3725, "1h 2m"},
        {trimmed, 3600, "1h"},
        {trimmed, 3660, "1h 1m"},
        {trimmed, 2 * 86400 + 30, "2d 0h"},
        {trimmed, 0, ""},
        {hms, 3725, "01:02:05"},
        {hms, 300, "05:00"},
        {hms, 45, "45"},
        {hms, 0, "00"},
        {hms, 90061, "01:01:01"},
        {hms, -5, "00"},
        {nullptr, 3725, "1h 2m 5s"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(SVelmoTimeSpan(c.Seconds, c.Provider).GetTime(), c.Expected) << c.Seconds;
}

TEST(VelmoTimeSpanTest, LabelsCanBeChanged)
{
    VelmoEngine::CVelmoTimeSpawnProviderDefault provider(2);
    // The label follows the number directly, so the space has to be part of it. 7260 seconds are
    // two hours and one minute, and the minute label stays as it was.
    provider.SetLabel(VelmoEngine::EVelmoTimeSpanNumberType::Hours, " hod");
    EXPECT_EQ(provider.GetLabel(VelmoEngine::EVelmoTimeSpanNumberType::Hours), " hod");
    EXPECT_EQ(provider.GetLabel(VelmoEngine::EVelmoTimeSpanNumberType::None), "");
    EXPECT_EQ(SVelmoTimeSpan(7260, &provider).GetTime(), "2 hod 1m");
}

TEST(VelmoTimeSpanTest, FormattingReusesTheSharedBuffer)
{
    SVelmoTimeSpan(86400LL * 365 * 30, nullptr).GetTime();  // grows the buffer once
    // Starts after the long span above, or the growth of the buffer would be counted too. Steps of
    // 997 vary hours, minutes and seconds and run past two days.
    const PexoraTest::CAllocationCounter counter;
    for (int64_t seconds = 0; seconds < 200000; seconds += 997)
        SVelmoTimeSpan(seconds, &SVelmoTimeSpan::HMSFormat()).GetTime();
    EXPECT_EQ(counter.Count(), 0u);
}
}  // namespace
