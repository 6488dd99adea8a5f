/*
 * Builds bundles in memory with the writer, opens them with the archive reader and checks either
 * the assets found or the reason for refusal. Bad bundles come about in two ways: bytes are
 * changed after writing, or the writer is given content the reader must reject. Since the reader
 * compares size and CRC with the header, a change meant to reach the entry checks has to be
 * resealed first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_archive.h"
#include "engine/foundation/bundles/bundle_item.h"
#include "engine/foundation/bundles/bundle_writer.h"
#include "platform/core/crc32.h"

namespace
{
using VelmoEngine::CBundleArchive;
using VelmoEngine::CBundleWriter;
using VelmoEngine::EBundleItemType;
using Bytes = std::vector<uint8_t>;

// Byte offsets of two four-byte header fields; they must follow the writer's layout, or Reseal
// would patch the wrong bytes.
constexpr size_t kPayloadSizeOffset = 12;
constexpr size_t kCrcOffset = 16;
// The payload starts right after the header, and its first byte is the type of the first entry.
constexpr size_t kFirstEntryOffset = VelmoEngine::kBundleHeaderSize;

// Writes little-endian whatever the host's byte order; offset + 3 must lie inside bytes, as
// nothing is checked here.
void PutU32(Bytes& bytes, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Makes the header agree with a payload that a case changed on purpose.
void Reseal(Bytes& bytes)
{
    // Needs at least a whole header in bytes, since a shorter buffer would make the unsigned
    // subtraction wrap.
    const std::span<const uint8_t> payload(bytes.data() + kFirstEntryOffset,
                                           bytes.size() - kFirstEntryOffset);
    PutU32(bytes, kPayloadSizeOffset, static_cast<uint32_t>(payload.size()));
    // The CRC covers the payload alone, so writing the size and CRC into the header does not
    // change the value being stored.
    PutU32(bytes, kCrcOffset, Platform::Crc32(payload));
}

// The flag on "icon" makes it a sub-asset of the entry added just before it, "Configs/Unit", so
// the order of these calls matters. The scene comes last, so the cases that alter the final byte
// hit its entry.
Bytes SampleBundle()
{
    return CBundleWriter()
        .AddJson("Configs/Unit", R"({"hp": 10})")
        .AddBytes("icon", {1, 2, 3}, true)
        .AddTemplate("Singletons/_Bundled", "Bundled/_Bundled")
        .AddScene("Arena", "ArenaScene")
        .Build();
}

TEST(BundleArchiveTest, ReadsBackEveryKindWithItsSubAssets)
{
    const Bytes bytes = SampleBundle();
    // An expected CRC of 0 means the caller expects no particular value; the payload is still
    // checked against the header.
    const VelmoEngine::SBundleOpenResult opened = CBundleArchive::Open(bytes, 0);
    ASSERT_NE(opened.Archive, nullptr) << opened.Error;
    EXPECT_EQ(opened.Archive->Crc(), Platform::Crc32(std::span(bytes).subspan(kFirstEntryOffset)));
    // The right CRC is accepted as the expected one.
    EXPECT_NE(CBundleArchive::Open(bytes, opened.Archive->Crc()).Archive, nullptr);

    // With true the main asset comes first and its sub-assets follow; with false only the main
    // asset is returned.
    const auto unit = opened.Archive->FindAsset("Configs/Unit", true);
    ASSERT_EQ(unit.size(), 2u);
    EXPECT_EQ(unit[0].Type, EBundleItemType::Json);
    EXPECT_EQ(unit[1].Name, "icon");
    EXPECT_EQ(unit[1].Data, (Bytes{1, 2, 3}));
    EXPECT_EQ(opened.Archive->FindAsset("Configs/Unit", false).size(), 1u);
    // A sub-asset is not an asset of its own.
    EXPECT_TRUE(opened.Archive->FindAsset("icon", true).empty());

    // The cast gives null if Make built an item of another kind, so the assertion below also
    // checks the type mapping.
    const auto json =
        std::dynamic_pointer_cast<VelmoEngine::CBundleJsonItem>(VelmoEngine::CBundleItem::Make(unit[0]));
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->Json().at("hp"), 10);
    const auto scene = std::dynamic_pointer_cast<VelmoEngine::CBundleSceneItem>(
        VelmoEngine::CBundleItem::Make(opened.Archive->FindAsset("Arena", false)[0]));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->SceneName(), "ArenaScene");
}

struct SDamageCase
{
    // Printed with a failure, since all the cases share one loop.
    const char* Label;
    std::function<Bytes()> Make;
    uint32_t ExpectedCrc;
    // A part of the expected message, not the whole text.
    const char* Error;
};

Bytes Damaged(const std::function<void(Bytes&)>& damage)
{
    // Each call damages a fresh bundle, so cases cannot affect one another. The header is left as
    // it was unless the damage itself calls Reseal.
    Bytes bytes = SampleBundle();
    damage(bytes);
    return bytes;
}

// Gives a bundle whose size and CRC agree with its content, so a refusal comes from the checks on
// the entries.
Bytes Written(const std::function<void(CBundleWriter&)>& fill)
{
    CBundleWriter writer;
    fill(writer);
    return writer.Build();
}

TEST(BundleArchiveTest, RefusesDamagedAndHostileFiles)
{
    // Pairs of cases separate the checks. Dropping the last byte alone contradicts the size in the
    // header; dropping it and resealing gets as far as the cut entry. A flipped bit keeps the size
    // right, so the CRC has to catch it. Cutting to 10 bytes keeps the magic, so the complaint is
    // about the header and not the file kind. The 12345 case is intact and fails only against the
    // caller's expected CRC.
    const SDamageCase cases[] = {
        {"empty", [] { return Bytes{}; }, 0, "not a bundle file"},
        {"bad magic", [] { return Damaged([](Bytes& b) { b[0] = 'X'; }); }, 0, "not a bundle file"},
        {"header cut", [] { return Damaged([](Bytes& b) { b.resize(10); }); }, 0, "header is cut short"},
        {"newer format", [] { return Damaged([](Bytes& b) { b[4] = 2; }); }, 0, "format version 2"},
        {"payload cut", [] { return Damaged([](Bytes& b) { b.pop_back(); }); }, 0, "the header says"},
        {"flipped bit", [] { return Damaged([](Bytes& b) { b.back() ^= 0x01; }); }, 0,
         "does not match its CRC"},
        {"other CRC", [] { return SampleBundle(); }, 12345, "is not the expected 12345"},
        {"entry cut", [] { return Damaged([](Bytes& b) { b.pop_back(), Reseal(b); }); }, 0, "is cut short"},
        {"bytes after last entry", [] { return Damaged([](Bytes& b) { b.push_back(0), Reseal(b); }); }, 0,
         "bytes follow"},
        {"unknown type", [] { return Damaged([](Bytes& b) { b[kFirstEntryOffset] = 9, Reseal(b); }); }, 0,
         "unknown type 9"},
        {"parent folder", [] { return Written([](CBundleWriter& w) { w.AddBytes("..", {}); }); }, 0,
         "not a safe"},
        {"climbs out", [] { return Written([](CBundleWriter& w) { w.AddBytes("a/../../b", {}); }); }, 0,
         "not a safe"},
        {"absolute", [] { return Written([](CBundleWriter& w) { w.AddBytes("/etc/passwd", {}); }); }, 0,
         "not a safe"},
        {"backslash", [] { return Written([](CBundleWriter& w) { w.AddBytes("a\\b", {}); }); }, 0,
         "not a safe"},
        {"empty segment", [] { return Written([](CBundleWriter& w) { w.AddBytes("a//b", {}); }); }, 0,
         "not a safe"},
        {"broken JSON", [] { return Written([](CBundleWriter& w) { w.AddJson("c", "{\"hp\": "); }); }, 0,
         "not valid JSON"},
        {"template without path", [] { return Written([](CBundleWriter& w) { w.AddTemplate("t", ""); }); }, 0,
         "names no template"},
        {"orphan sub-asset", [] { return Written([](CBundleWriter& w) { w.AddBytes("s", {}, true); }); }, 0,
         "has no main asset"},
        {"same name twice",
         [] { return Written([](CBundleWriter& w) { w.AddBytes("a", {}).AddJson("a", "{}"); }); }, 0,
         "in the bundle twice"},
    };
    for (const SDamageCase& c : cases)
    {
        const Bytes bytes = c.Make();
        // A refusal has two parts: no archive, and an error that names the cause. Checking the
        // text shows that the intended check fired and not an earlier one.
        const VelmoEngine::SBundleOpenResult opened = CBundleArchive::Open(bytes, c.ExpectedCrc);
        EXPECT_EQ(opened.Archive, nullptr) << c.Label;
        EXPECT_NE(opened.Error.find(c.Error), std::string::npos) << c.Label << ": " << opened.Error;
    }
}

// The counterpart of the refused names: slashes are fine between ordinary, non-empty segments.
TEST(BundleArchiveTest, NestedItemNamesAreAccepted)
{
    const Bytes bytes = Written([](CBundleWriter& w) { w.AddBytes("Art/Units/ant.png", {7}); });
    const VelmoEngine::SBundleOpenResult opened = CBundleArchive::Open(bytes, 0);
    ASSERT_NE(opened.Archive, nullptr) << opened.Error;
    EXPECT_EQ(opened.Archive->FindAsset("Art/Units/ant.png", false).size(), 1u);
}
}  // namespace
