/*
 * Checks how a number becomes label text: shortened with a suffix, led by a prefix, or counted
 * towards a target over several frames, and without allocations once warmed up. The tests drive
 * the number component and read the result from the text element on the same object.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/interface/ui_number.h"
#include "platform/object/world.h"
#include "platform/ui/text.h"
#include "tests/common/allocation_counter.h"

namespace PexoraTest
{
namespace
{
using Pexora::CUiNumber;

class UiNumberTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Platform::CObject& object = world.CreateObject("Number");
        label = object.AddComponent<Platform::CText>();
        number = object.AddComponent<CUiNumber>();
        number->Init();
    }
    // Tenth-of-a-second frames.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(0.1);
    }

    Platform::CWorld world;
    Platform::CText* label = nullptr;
    CUiNumber* number = nullptr;
};

TEST_F(UiNumberTest, ShortensValuesWithTruncatedSuffixes)
{
    struct SCase
    {
        int Value;
        const char* Text;
    };
    // Digits are cut, not rounded: 1999 gives 1.9K and 999999 stays 999K. One decimal shows below
    // ten units and none from 10K on; the last row is the largest 32-bit int.
    const SCase cases[] = {
        {0, "0"},       {999, "999"},     {1000, "1.0K"},    {1050, "1.0K"},      {1999, "1.9K"},
        {10000, "10K"}, {999999, "999K"}, {5600000, "5.6M"}, {999999999, "999M"}, {2147483647, "2.1G"},
    };
    // Reused between rows, so ParseValue has to replace the old text, not append to it.
    std::string text;
    for (const SCase& c : cases)
    {
        CUiNumber::ParseValue(c.Value, text);
        EXPECT_EQ(text, c.Text) << c.Value;
        number->Set(c.Value);
        EXPECT_EQ(label->Text(), c.Text) << c.Value;
    }
}

TEST_F(UiNumberTest, PrefixAndFreeTextLeaveTheNextNumberShown)
{
    number->SetPrefix("+");
    number->Set(5);
    EXPECT_EQ(label->Text(), "+5");
    number->Set(std::string_view("Max"));
    EXPECT_EQ(label->Text(), "+Max");
    // The same 5 as before the free text: skipping it as unchanged would leave +Max on the label.
    number->Set(5);
    EXPECT_EQ(label->Text(), "+5");
}

TEST_F(UiNumberTest, CountsUpSlowlyAtFirstAndEndsOnTheTarget)
{
    number->Set(100);
    number->Count(200);
    EXPECT_EQ(label->Text(), "100");
    Frames(4);
    // A quarter of the way after 0.4 s; a steady count done within 0.8 s would show at least 150
    // by now.
    EXPECT_EQ(label->Text(), "125");
    // A second count starts from the first one's target.
    number->Count(300);
    EXPECT_EQ(label->Text(), "200");
    Frames(8);
    EXPECT_EQ(label->Text(), "300");
    EXPECT_FALSE(number->IsCounting());
}

TEST_F(UiNumberTest, CountingAllocatesNothingOnceWarm)
{
    number->Set(1000);
    number->Count(5600000);
    Frames(9);
    number->Count(1000);
    CAllocationCounter allocations;
    Frames(9);
    EXPECT_EQ(label->Text(), "1.0K");
    EXPECT_EQ(allocations.Count(), 0u);
}

// Damage numbers show a new value nearly every time.
TEST_F(UiNumberTest, ValuesNeverShownBeforeAllocateNothing)
{
    number->Set(1);
    CAllocationCounter allocations;
    // The values differ each time, from 2 * 1009 = 2018 up to 996 * 1009 = 1004964, which is the
    // 1.0M read below.
    for (int value = 2; value < 1000; value += 7)
        number->Set(value * 1009);
    EXPECT_EQ(label->Text(), "1.0M");
    EXPECT_EQ(allocations.Count(), 0u);
}
}  // namespace
}  // namespace PexoraTest
