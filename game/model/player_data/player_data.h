/*
 * Owns the ten player data sections by value and gives out references to them, so a section keeps
 * its address for as long as the container lives. Each section is built with a reference back to
 * the container, through which it can reach its siblings, the config tables and the hooks. Saving
 * gathers the sections into one record, and loading spreads such a record over them.
 */
#pragma once

#include "game/model/player_data/player_data_ads.h"
#include "game/model/player_data/player_data_challenges.h"
#include "game/model/player_data/player_data_currency.h"
#include "game/model/player_data/player_data_hooks.h"
#include "game/model/player_data/player_data_other.h"
#include "game/model/player_data/player_data_profile.h"
#include "game/model/player_data/player_data_progress.h"
#include "game/model/player_data/player_data_serialized.h"
#include "game/model/player_data/player_data_settings.h"
#include "game/model/player_data/player_data_store.h"
#include "game/model/player_data/player_data_units.h"
#include "game/model/player_data/player_data_upgrades.h"

namespace Pexora
{
class CResources;

// Everything remembered about the player, in ten sections made with a new player's values. Sections
// read the config tables and call later parts through the hooks; both must outlive the data.
class CPlayerData
{
public:
    // Stores both arguments as references. Hooks that are filled in after construction therefore
    // reach the sections without rebuilding anything.
    CPlayerData(const CResources& resources, const SPlayerDataHooks& hooks);
    // The sections of a copy would need a reference to their new owner, and CPlayerDataBase cannot
    // be copied either.
    CPlayerData(const CPlayerData&) = delete;
    CPlayerData& operator=(const CPlayerData&) = delete;

    CPlayerDataProfile& Profile() { return profile; }
    CPlayerDataCurrency& Currency() { return currency; }
    CPlayerDataUnits& Units() { return units; }
    CPlayerDataStore& Store() { return store; }
    CPlayerDataSettings& Settings() { return settings; }
    CPlayerDataAds& Ads() { return ads; }
    CPlayerDataProgress& Progress() { return progress; }
    CPlayerDataOther& Other() { return other; }
    CPlayerDataUpgrades& Upgrades() { return upgrades; }
    CPlayerDataChallenges& Challenges() { return challenges; }
    // These overloads let code that holds a const container read the sections without being able
    // to change them.
    const CPlayerDataProfile& Profile() const { return profile; }
    const CPlayerDataCurrency& Currency() const { return currency; }
    const CPlayerDataUnits& Units() const { return units; }
    const CPlayerDataStore& Store() const { return store; }
    const CPlayerDataSettings& Settings() const { return settings; }
    const CPlayerDataAds& Ads() const { return ads; }
    const CPlayerDataProgress& Progress() const { return progress; }
    const CPlayerDataOther& Other() const { return other; }
    const CPlayerDataUpgrades& Upgrades() const { return upgrades; }
    const CPlayerDataChallenges& Challenges() const { return challenges; }

    const CResources& Resources() const { return resources; }
    const SPlayerDataHooks& Hooks() const { return hooks; }

    CPlayerDataSerialized Serialize() const;
    // Section by section, in the order of the record.
    void Deserialize(const CPlayerDataSerialized& record);
    // Removes the listeners of the quality and claimed-reward events.
    void Dispose();

private:
    // Declared ahead of the sections, so both references are already bound when the section
    // constructors run.
    const CResources& resources;
    const SPlayerDataHooks& hooks;

    // Members are built in the order of declaration, whatever the constructor's list says; keep
    // the two in step.
    CPlayerDataProfile profile;
    CPlayerDataCurrency currency;
    CPlayerDataUnits units;
    CPlayerDataStore store;
    CPlayerDataSettings settings;
    CPlayerDataAds ads;
    CPlayerDataProgress progress;
    CPlayerDataOther other;
    CPlayerDataUpgrades upgrades;
    CPlayerDataChallenges challenges;
};
}  // namespace Pexora
