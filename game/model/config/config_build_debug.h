/*
 * Declares two settings singletons and the functions that fill them from JSON; the member
 * initialisers are the values they hold before a read.
 */
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/foundation/config/scriptable_singleton.h"
#include "game/model/config/config_field_enums.h"

// Build and debug settings of the designer's inspector; no game code reads them.
namespace Pexora
{
class CConfigBuild : public VelmoEngine::CScriptableSingleton<CConfigBuild>
{
public:
    static constexpr const char* AssetPath = "Configs/Inspector/";

    EBuildType buildType = EBuildType::Debug;
};

class CConfigDebug : public VelmoEngine::CScriptableSingleton<CConfigDebug>
{
public:
    static constexpr const char* AssetPath = "Configs/Inspector/";

    int Level = 0;
    ETutorialState Tutorial = ETutorialState::Done;
    bool DeletePlayer = false;
    int64_t TimeOffsetH = 0;
    int64_t TimeOffsetD = 0;
};

// The JSON library finds these by argument-dependent lookup, so they have to stay in the namespace
// of the types they fill.
void from_json(const nlohmann::json& json, CConfigBuild& config);
void from_json(const nlohmann::json& json, CConfigDebug& config);
}  // namespace Pexora
