/*
 * Checks how CRemoteConfigValue::Init turns one text into a number, a bool, a float and a string.
 * The first test runs a table of texts through fresh values, the second calls Init twice on one
 * value to see what is kept.
 */
#include <gtest/gtest.h>

#include "engine/foundation/services/remote_config_value.h"

namespace
{
using VelmoEngine::CRemoteConfigValue;

// In the table the float is the number divided by 100, so "250" gives 2.5, and the bool is true
// only for the number 1. The string is the raw text, spaces included, except that "true" and
// "false" become "1" and "0".
struct SReadingCase
{
    const char* Text;
    int32_t Int;
    bool Bool;
    float Float;
    const char* String;
};

TEST(RemoteConfigValueTest, ReadsTextAsWholeNumberBoolHundredthsAndText)
{
    const SReadingCase cases[] = {
        {"true", 1, true, 0.01f, "1"},
        {"false", 0, false, 0.0f, "0"},
        {"1", 1, true, 0.01f, "1"},
        {"250", 250, false, 2.5f, "250"},
        {"20", 20, false, 0.2f, "20"},
        {"-3", -3, false, -0.03f, "-3"},
        {"abc", 0, false, 0.0f, "abc"},
        {"1.5", 0, false, 0.0f, "1.5"},
        {"", 0, false, 0.0f, ""},
        {"True", 0, false, 0.0f, "True"},
        {"2147483648", 0, false, 0.0f, "2147483648"},
        {"+5", 5, false, 0.05f, "+5"},
        {" 42 ", 42, false, 0.42f, " 42 "},
        {"\t-7\n", -7, false, -0.07f, "\t-7\n"},
        {"+-1", 0, false, 0.0f, "+-1"},
        {"++1", 0, false, 0.0f, "++1"},
        {"+", 0, false, 0.0f, "+"},
        {"   ", 0, false, 0.0f, "   "},
        {"4 2", 0, false, 0.0f, "4 2"},
        {"- 3", 0, false, 0.0f, "- 3"},
    };
    for (const SReadingCase& c : cases)
    {
        // A new value for each row, because text that is no number would leave the previous row's
        // number standing.
        CRemoteConfigValue value;
        value.Init("Key", c.Text);
        EXPECT_EQ(value.IntValue, c.Int) << c.Text;
        EXPECT_EQ(value.BoolValue, c.Bool) << c.Text;
        EXPECT_FLOAT_EQ(value.FloatValue, c.Float) << c.Text;
        EXPECT_EQ(value.StringValue, c.String) << c.Text;
        EXPECT_EQ(value.StringKey, "Key");
    }
}

TEST(RemoteConfigValueTest, TextThatIsNoNumberKeepsTheEarlierNumber)
{
    CRemoteConfigValue value;
    value.Init("GameDifficulty", "5").Init("GameDifficulty", "hard");
    EXPECT_EQ(value.IntValue, 5);
    EXPECT_FLOAT_EQ(value.FloatValue, 0.05f);
    EXPECT_EQ(value.StringValue, "hard");
}
}  // namespace
