/*
 * Fills the local overrides from JSON and looks them up by key. A lookup returns a pointer into
 * the overrides list, so it must not be kept across a reload or a change to that list.
 */
#include "game/model/config/config_remote.h"

#include "game/model/config/config_record_fields.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
const CRemoteConfigOverride* CConfigRemote::GetValue(ERemoteConfigKey key) const
{
    if (!isEnabled)
        return nullptr;
    // With duplicate keys, the later entries are not reached.
    for (const CRemoteConfigOverride& entry : overrides)
        if (entry.key == key)
            return &entry;
    Platform::CLog::Error(Platform::Format("Firebase remote config key {0} not found", EnumName(key)));
    return nullptr;
}

void from_json(const nlohmann::json& json, CConfigRemote& config)
{
    ReadAsset(json, CConfigRemote::ResourcePath(), config);
}
}  // namespace Pexora
