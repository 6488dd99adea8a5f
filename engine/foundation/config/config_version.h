/*
 * Holds the build's version data as a singleton config and joins part of it into one text.
 */
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/foundation/config/scriptable_singleton.h"

namespace VelmoEngine
{
// Version texts of the build.
class CConfigVersion : public CScriptableSingleton<CConfigVersion>
{
public:
    static constexpr const char* AssetPath = "Configs/Inspector";

    std::string bundleId;
    std::string majorVersion;
    std::string minorVersion;
    int32_t androidBundleVersion = 0;
    int32_t iOsBundleVersion = 0;

    const std::string& MajorVersion() const { return majorVersion; }
    const std::string& MinorVersion() const { return minorVersion; }
    // Gives the Android number, the same one FullVersion shows; iOsBundleVersion is reached only
    // through its public field.
    int32_t BundleVersion() const { return androidBundleVersion; }
    const std::string& BundleId() const { return bundleId; }
    // "1.4/(27)" for major version 1.4 and build 27.
    std::string FullVersion() const
    {
        // minorVersion takes no part in the text. With the default values the result is "/(0)".
        return majorVersion + "/(" + std::to_string(androidBundleVersion) + ")";
    }
};

void from_json(const nlohmann::json& j, CConfigVersion& c);
}  // namespace VelmoEngine
