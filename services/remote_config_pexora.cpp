/*
 * Registers the default keys with the base class at construction and puts the local override asset
 * in front of it on every read. The same enabled check decides whether a value is overridden and
 * whether a completed fetch is announced.
 */
#include "services/remote_config_pexora.h"

#include "game/model/config/config_remote.h"

namespace Pexora
{
CRemoteConfigPexora::CRemoteConfigPexora()
{
    for (const CDefaultRemoteConfigKey& key : RemoteConfigDb())
        AddKey(key);
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. An eighth row does not compile until kKeyCount grows.
const std::array<CRemoteConfigPexora::CDefaultRemoteConfigKey, CRemoteConfigPexora::kKeyCount>&
CRemoteConfigPexora::RemoteConfigDb()
{
    // The trailing comma of "AdNotReadyAB," is part of the remote key.
    static const std::array<CDefaultRemoteConfigKey, kKeyCount> keys{{
        {ERemoteConfigKey::InterestAd, "InterestAd", "0"},
        {ERemoteConfigKey::InterestAB, "AbTest_InterestAd", "0"},
        {ERemoteConfigKey::BannerAd, "BannerAd", "0"},
        {ERemoteConfigKey::AdNotReadyAB, "AdNotReadyAB,", "0"},
        {ERemoteConfigKey::GameDifficulty, "GameDifficulty", "3"},
        {ERemoteConfigKey::RoundDefeatFacilitation, "RoundDefeatFacilitation", "10"},
        {ERemoteConfigKey::ArenaWheelSpeed, "ArenaWheelSpeed", "100"},
    }};
    return keys;
}

VelmoEngine::CRemoteConfigValue CRemoteConfigPexora::GetValue(ERemoteConfigKey pKey) const
{
    // Overrides work per key: with the asset enabled but no entry for GameDifficulty, the base
    // class still answers, with "3" if nothing was fetched.
    if (const CConfigRemote* overrides = EnabledOverrides())
        if (const CRemoteConfigOverride* entry = overrides->GetValue(pKey))
            return VelmoEngine::CRemoteConfigValue().Init(entry->firebaseKey, entry->value);
    return CFirebaseRemoteConfigBase::GetValue(pKey);
}

void CRemoteConfigPexora::CallOnFetchComplete()
{
    if (EnabledOverrides() == nullptr)
        CFirebaseRemoteConfigBase::CallOnFetchComplete();
}

const CConfigRemote* CRemoteConfigPexora::EnabledOverrides()
{
    // Looked up on each call and not cached, so switching the asset on or off counts from the next
    // read.
    const CConfigRemote* overrides = CConfigRemote::Instance();
    return overrides != nullptr && overrides->IsEnabled() ? overrides : nullptr;
}
}  // namespace Pexora
