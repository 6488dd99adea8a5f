#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_format.h"

namespace VelmoEngine
{
// Builds a bundle file (layout in bundle_format.h). Entries are written as given; the reader
// is the one that checks names and contents.
class CBundleWriter
{
public:
    // A sub-asset belongs to the last main asset added before it.
    CBundleWriter& Add(SBundleEntry entry);
    CBundleWriter& AddJson(std::string name, const std::string& json, bool subAsset = false);
    CBundleWriter& AddBytes(std::string name, std::vector<uint8_t> bytes, bool subAsset = false);
    CBundleWriter& AddTemplate(std::string name, const std::string& templatePath, bool subAsset = false);
    CBundleWriter& AddScene(std::string name, const std::string& sceneName, bool subAsset = false);

    std::vector<uint8_t> Build() const;
    // False (logged) when the file cannot be written.
    bool WriteFile(const std::filesystem::path& path) const;

private:
    std::vector<SBundleEntry> m_entries;
};
}  // namespace VelmoEngine
