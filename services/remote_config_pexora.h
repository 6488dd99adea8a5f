#pragma once

#include <array>

#include "engine/foundation/services/firebase_remote_config_base.h"
#include "game/model/config/config_field_enums.h"

namespace Pexora
{
class CConfigRemote;

// The game's remote configuration: its seven keys with their remote names and defaults, behind
// the local override asset CConfigRemote.
class CRemoteConfigPexora final : public VelmoEngine::CFirebaseRemoteConfigBase<ERemoteConfigKey>
{
public:
    static constexpr size_t kKeyCount = 7;

    // The defaults answer from the start, also when the hosted services never come up.
    CRemoteConfigPexora();

    static const std::array<CDefaultRemoteConfigKey, kKeyCount>& RemoteConfigDb();

    // The override's value when the asset is enabled and has the key; else the fetched or default value.
    VelmoEngine::CRemoteConfigValue GetValue(ERemoteConfigKey pKey) const override;
    // While the override asset is enabled nothing fetched is in use, so nobody is told of a fetch.
    void CallOnFetchComplete() override;

private:
    // The override asset when it is there and enabled.
    static const CConfigRemote* EnabledOverrides();
};
}  // namespace Pexora
