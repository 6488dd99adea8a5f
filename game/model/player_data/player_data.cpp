/*
 * Builds the ten sections around one container and hands saving, loading and disposal on to them.
 */
#include "game/model/player_data/player_data.h"

namespace Pexora
{
// The sections receive *this while the container is still being built, so a section's constructor
// may keep the reference but must not reach a later section through it.
CPlayerData::CPlayerData(const CResources& resources, const SPlayerDataHooks& hooks)
    : resources(resources),
      hooks(hooks),
      profile(*this),
      currency(*this),
      units(*this),
      store(*this),
      settings(*this),
      ads(*this),
      progress(*this),
      other(*this),
      upgrades(*this),
      challenges(*this)
{
}

CPlayerDataSerialized CPlayerData::Serialize() const
{
    // The braces fill the record by position, so this order has to match the one the record
    // declares.
    return {profile.Serialize(),  currency.Serialize(),  units.Serialize(),    store.Serialize(),
            settings.Serialize(), ads.Serialize(),       progress.Serialize(), other.Serialize(),
            upgrades.Serialize(), challenges.Serialize()};
}

void CPlayerData::Deserialize(const CPlayerDataSerialized& record)
{
    profile.Deserialize(record.Profile);
    currency.Deserialize(record.Currency);
    units.Deserialize(record.Units);
    store.Deserialize(record.Store);
    settings.Deserialize(record.Settings);
    ads.Deserialize(record.Ads);
    progress.Deserialize(record.Progress);
    other.Deserialize(record.Other);
    upgrades.Deserialize(record.Upgrades);
    challenges.Deserialize(record.Challenges);
}

void CPlayerData::Dispose()
{
    settings.Dispose();
    store.Dispose();
}
}  // namespace Pexora
