#include "engine/presentation/batching/config_lightmapping.h"

#include <nlohmann/json.hpp>

namespace VelmoEngine
{
// The asset has no settings of its own yet.
void from_json(const nlohmann::json& /*j*/, CConfigLightmapping& /*c*/) {}
}  // namespace VelmoEngine
