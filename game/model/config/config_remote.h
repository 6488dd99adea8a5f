#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/foundation/config/scriptable_singleton.h"
#include "game/model/config/config_field_enums.h"

namespace Pexora
{
struct CRemoteConfigOverride
{
    std::string firebaseKey;  // the remote key text
    ERemoteConfigKey key = ERemoteConfigKey::None;
    std::string value;
};

// Local values that stand in front of the remote configuration while testing.
class CConfigRemote : public VelmoEngine::CScriptableSingleton<CConfigRemote>
{
public:
    static constexpr const char* AssetPath = "Configs/Inspector/";

    bool isEnabled = false;
    std::vector<CRemoteConfigOverride> overrides;

    bool IsEnabled() const { return isEnabled; }
    // The first override of the key; null when disabled, and null with an error line when enabled but
    // no override has the key. The remote client builds its value from (firebaseKey, value).
    const CRemoteConfigOverride* GetValue(ERemoteConfigKey key) const;
};

void from_json(const nlohmann::json& json, CConfigRemote& config);
}  // namespace Pexora
