/*
 * Holds the engine switches as a singleton config whose member initialisers stay in force for keys
 * the JSON does not give.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/foundation/config/scriptable_singleton.h"

namespace VelmoEngine
{
// Engine switches.
class CConfigVelmo : public CScriptableSingleton<CConfigVelmo>
{
public:
    static constexpr const char* AssetPath = "ConfigDebug";

    // Renaming a member does not rename its JSON key, which from_json spells out as a string.
    std::vector<std::string> NonBundledScenes;
    bool UseBundles = true;
    bool BundleOfflineMode = true;
    bool AllowBundlePAD = true;
    bool EnableLogs = false;
    bool EnableTestMaterials = false;
    float AsyncBundleAssetLoadDelay = 1.0f;  // [Units: s]
    bool UseResourcesManager = false;
};

void from_json(const nlohmann::json& j, CConfigVelmo& c);
}  // namespace VelmoEngine
