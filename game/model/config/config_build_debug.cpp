/*
 * Fills the two settings assets from JSON through the shared ReadAsset, passing each asset's
 * resource path along with it.
 */
#include "game/model/config/config_build_debug.h"

#include "game/model/config/config_record_fields.h"

namespace Pexora
{
void from_json(const nlohmann::json& json, CConfigBuild& config)
{
    ReadAsset(json, CConfigBuild::ResourcePath(), config);
}

void from_json(const nlohmann::json& json, CConfigDebug& config)
{
    ReadAsset(json, CConfigDebug::ResourcePath(), config);
}
}  // namespace Pexora
