#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VelmoEngine
{
// Bundle file layout (all numbers little-endian):
//
//   offset size  field
//   0      4     magic "VBND"
//   4      2     format version, kBundleFormatVersion
//   6      2     reserved, 0
//   8      4     entry count
//   12     4     payload size in bytes: everything after this 20-byte header
//   16     4     CRC-32 of the payload (Platform::Crc32)
//   20     ...   payload: the entries, one after the other:
//                  1  item type (EBundleItemType)
//                  1  flags: bit 0 = sub-asset of the nearest main asset before it
//                  2  name length, 4  data length, then the name (UTF-8), then the data
//
// An item's data: Json = UTF-8 JSON text, Bytes = raw bytes, Template = the path of an object
// template registered in Platform::CTemplateRegistry, Scene = the name of a scene registered in
// Platform::CSceneRegistry. A bundle holds data and names only, never code: templates and scenes
// must already be built into the game.
enum class EBundleItemType : uint8_t
{
    None = 0,
    Json = 1,
    Bytes = 2,
    Template = 3,
    Scene = 4,
};

inline constexpr char kBundleMagic[4] = {'V', 'B', 'N', 'D'};
inline constexpr uint16_t kBundleFormatVersion = 1;
inline constexpr size_t kBundleHeaderSize = 20;
inline constexpr uint8_t kBundleSubAssetFlag = 0x01;

// One item as stored in a bundle file.
struct SBundleEntry
{
    EBundleItemType Type = EBundleItemType::None;
    bool IsSubAsset = false;
    std::string Name;
    std::vector<uint8_t> Data;

    std::string Text() const { return std::string(Data.begin(), Data.end()); }
};
}  // namespace VelmoEngine
