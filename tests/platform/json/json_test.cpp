/*
 * Checks how CJson turns records declared with PEXORA_JSON_RECORD into text and back. Read builds
 * a new record, whereas Fill changes an existing one only where the text has a field, and leaves
 * it untouched on failure. Write, Read and Fill give a false result when they fail, with the
 * reason in the caller's error string.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
enum class EColour : std::int32_t
{
    None = 0,
    Red = 1,
    // The gap after 1 shows that the value is written and not the position, which would be 2.
    Green = 7,
};

struct SEntry
{
    EColour Colour = EColour::None;
    std::int32_t Value = 0;
    bool operator==(const SEntry&) const = default;
};
PEXORA_JSON_RECORD(SEntry, Colour, Value)

struct SInner
{
    std::int32_t First = 0;
    std::int32_t Second = 0;
    bool operator==(const SInner&) const = default;
};
PEXORA_JSON_RECORD(SInner, First, Second)

// Field names and order on purpose not alphabetical: the writer must keep them as declared.
struct SRecord
{
    std::string Zulu;
    std::int64_t Time = 0;
    bool Enabled = false;
    SInner Inner;
    std::vector<SEntry> Entries;
    std::int32_t Alpha = 0;
    // Compares member by member, so it relies on the equality of SInner and SEntry.
    bool operator==(const SRecord&) const = default;
};
PEXORA_JSON_RECORD(SRecord, Zulu, Time, Enabled, Inner, Entries, Alpha)

SRecord Sample()
{
    SRecord record;
    // The quotes have to be escaped in the text, while ü goes through as it is.
    record.Zulu = "ant \"queen\" ü";
    // Too large for 32 bits, so narrowing anywhere on the way would change it.
    record.Time = 63'900'000'000LL;
    record.Enabled = true;
    record.Inner = {3, -4};
    record.Entries = {{EColour::Red, 50}, {EColour::Green, 5}};
    record.Alpha = 9;
    return record;
}

TEST(Json, WritesFieldsInDeclarationOrderUnderTheirOwnNames)
{
    std::string error;
    const auto text = Platform::CJson::Write(Sample(), error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(
        *text,
        R"({"Zulu":"ant \"queen\" ü","Time":63900000000,"Enabled":true,"Inner":{"First":3,"Second":-4},)"
        R"("Entries":[{"Colour":1,"Value":50},{"Colour":7,"Value":5}],"Alpha":9})");
}

TEST(Json, ReadsBackWhatItWrote)
{
    std::string error;
    const auto text = Platform::CJson::Write(Sample(), error);
    ASSERT_TRUE(text);
    const auto record = Platform::CJson::Read<SRecord>(*text, error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(*record, Sample());
}

TEST(Json, RefusesTextThatIsNoRecordWithAReason)
{
    const std::string cases[] = {
        "",                                       // nothing
        "{\"Zulu\": ",                            // cut short
        "[1, 2]",                                 // not an object
        "null",                                   // same
        "{\"Alpha\": \"nine\"}",                  // wrong type of a field
        "{\"Inner\": 5}",                         // a nested record that is no object
        "{\"Entries\": [{\"Value\": \"two\"}]}",  // wrong type inside an array
    };
    for (const std::string& text : cases)
    {
        // New for each case, so a reason left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(Platform::CJson::Read<SRecord>(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(Json, WriteRefusesTextThatIsNotUtf8)
{
    SRecord record;
    // Neither byte can occur in UTF-8.
    record.Zulu = "\xFF\xFE";
    std::string error;
    EXPECT_FALSE(Platform::CJson::Write(record, error));
    EXPECT_FALSE(error.empty());
}

TEST(Json, FillSetsOnlyThePresentFieldsAndIgnoresUnknownOnes)
{
    SRecord record = Sample();
    std::string error;
    ASSERT_TRUE(
        Platform::CJson::Fill(R"({"Alpha": 1, "Inner": {"Second": 8}, "Unknown": [1, 2]})", record, error))
        << error;

    // Built from the same sample, so the comparison also covers every field that the text left
    // out.
    SRecord expected = Sample();
    expected.Alpha = 1;
    expected.Inner.Second = 8;  // First keeps its value inside the nested record too
    EXPECT_EQ(record, expected);
}

TEST(Json, FillReplacesAWholeArrayWithFreshEntries)
{
    SRecord record = Sample();
    std::string error;
    ASSERT_TRUE(Platform::CJson::Fill(R"({"Entries": [{"Value": 2}]})", record, error)) << error;
    // Colour is absent from the text and comes out as None, not as the Red of the old first entry:
    // entries are built anew and not merged by index.
    EXPECT_EQ(record.Entries, (std::vector<SEntry>{{EColour::None, 2}}));
}

TEST(Json, FailedFillLeavesTheRecordAsItWas)
{
    SRecord record = Sample();
    std::string error;
    // The first field would be set before the second fails.
    EXPECT_FALSE(Platform::CJson::Fill(R"({"Zulu": "changed", "Alpha": "nine"})", record, error));
    // Zulu must be unchanged as well, although its own value in the text was valid.
    EXPECT_EQ(record, Sample());
    // This text cannot be parsed at all, whereas the one above parsed and failed on a type.
    EXPECT_FALSE(Platform::CJson::Fill("{broken", record, error));
    EXPECT_EQ(record, Sample());
}
}  // namespace
