#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/foundation/config/scriptable_singleton.h"

namespace VelmoEngine
{
// Lightmap bake settings of the presentation layer.
class CConfigLightmapping : public CScriptableSingleton<CConfigLightmapping>
{
public:
    static constexpr const char* AssetPath = "CConfigLightmapping";
    // Height step between objects lifted apart for a bake. [Units: wu]
    static constexpr int C_INCRESING_Y_VALUE = 200;
};

void from_json(const nlohmann::json& j, CConfigLightmapping& c);
}  // namespace VelmoEngine
