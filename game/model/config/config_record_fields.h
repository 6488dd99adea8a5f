/*
 * Turns parsed JSON into config objects, with one ReadFields overload per type and the choice
 * between them made at compile time by the second argument. An overload fills an object that
 * already exists, so the caller owns it and decides where it lives. ReadAsset wraps this for an
 * asset that is one JSON object: it builds a reader, fills the config and then checks for fields
 * that nobody knows. Table records get their fields through the same overloads, but their ids come
 * from outside them.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/model/config/config_arena.h"
#include "game/model/config/config_audio_clip.h"
#include "game/model/config/config_battle_records.h"
#include "game/model/config/config_build_debug.h"
#include "game/model/config/config_currency.h"
#include "game/model/config/config_daily_challenge.h"
#include "game/model/config/config_effects.h"
#include "game/model/config/config_level_progression.h"
#include "game/model/config/config_new_location.h"
#include "game/model/config/config_offers.h"
#include "game/model/config/config_particles_amount.h"
#include "game/model/config/config_rate_us.h"
#include "game/model/config/config_reader.h"
#include "game/model/config/config_remote.h"
#include "game/model/config/config_reward.h"
#include "game/model/config/config_scene.h"
#include "game/model/config/config_shop.h"
#include "game/model/config/config_treasure_hunt.h"
#include "game/model/config/config_unit.h"
#include "game/model/config/config_upgrade.h"

// The designer fields of every record and value record, as the data files spell them. A record's id is
// read by the table loader; a game system's scene list is resolved by it too.
namespace Pexora
{
// Value records, the parts nested in larger configs. Id in this one is a plain field that names
// the currency, not a table key, so it belongs to the designer fields read here.
void ReadFields(const CConfigReader& reader, SCurrencySerialized& value);
void ReadFields(const CConfigReader& reader, SVariableReward& value);
void ReadFields(const CConfigReader& reader, SCurrencyImage& value);
void ReadFields(const CConfigReader& reader, SStatistic& value);
void ReadFields(const CConfigReader& reader, SUnitStateConfig& value);
// The type lives in the engine namespace but its overload lives in Pexora, so a call from other
// code can't find it through the value's namespace alone.
void ReadFields(const CConfigReader& reader, VelmoEngine::RangedFloat& value);
void ReadFields(const CConfigReader& reader, SCurrencyPack& value);
void ReadFields(const CConfigReader& reader, STreasureHuntReward& value);
void ReadFields(const CConfigReader& reader, CLocation& value);
void ReadFields(const CConfigReader& reader, SAmountLevel& value);
void ReadFields(const CConfigReader& reader, CParticleAmountLevels& value);
void ReadFields(const CConfigReader& reader, CRemoteConfigOverride& value);

// Records with a list in SLoadedConfigTables. CConfigGameSystem has a list there but no overload
// here, because its scenes are pointers to records that must already exist.
void ReadFields(const CConfigReader& reader, CConfigScene& config);
void ReadFields(const CConfigReader& reader, CConfigCurrency& config);
void ReadFields(const CConfigReader& reader, CConfigArena& config);
void ReadFields(const CConfigReader& reader, CConfigUnit& config);
void ReadFields(const CConfigReader& reader, CConfigStatistic& config);
void ReadFields(const CConfigReader& reader, CConfigParticleSystem& config);
void ReadFields(const CConfigReader& reader, CConfigUnitType& config);
void ReadFields(const CConfigReader& reader, CConfigAudioClip& config);
void ReadFields(const CConfigReader& reader, CConfigProjectile& config);
void ReadFields(const CConfigReader& reader, CConfigArenaWheel& config);
void ReadFields(const CConfigReader& reader, CConfigReward& config);
void ReadFields(const CConfigReader& reader, CConfigBoss& config);
void ReadFields(const CConfigReader& reader, CConfigLevel& config);
void ReadFields(const CConfigReader& reader, CConfigWorld& config);
void ReadFields(const CConfigReader& reader, CConfigUpgrade& config);
void ReadFields(const CConfigReader& reader, CConfigDailyChallenge& config);
void ReadFields(const CConfigReader& reader, CConfigDailyReward& config);

// The single configs that SFeatureConfigs holds, in the same order as its members.
void ReadFields(const CConfigReader& reader, CConfigRateUs& config);
void ReadFields(const CConfigReader& reader, CConfigEarnExtraUnits& config);
void ReadFields(const CConfigReader& reader, CConfigBonusIncome& config);
void ReadFields(const CConfigReader& reader, CConfigAntForFree& config);
void ReadFields(const CConfigReader& reader, CConfigSupportPack& config);
void ReadFields(const CConfigReader& reader, CConfigNewLocation& config);
void ReadFields(const CConfigReader& reader, CConfigLevelProgression& config);
void ReadFields(const CConfigReader& reader, CConfigShop& config);
void ReadFields(const CConfigReader& reader, CConfigTreasureHunt& config);

// Single configs kept outside SFeatureConfigs; CConfigRemote, for one, is a singleton filled
// through its from_json.
void ReadFields(const CConfigReader& reader, CConfigParticlesAmount& config);
void ReadFields(const CConfigReader& reader, CConfigRemote& config);
void ReadFields(const CConfigReader& reader, CConfigBuild& config);
void ReadFields(const CConfigReader& reader, CConfigDebug& config);

// Reads a whole single-object asset; throws CConfigDataError naming the asset.
template <typename T>
void ReadAsset(const nlohmann::json& json, const std::string& assetName, T& config)
{
    // ReadFields is not given the asset name, so the reader carries it for the error texts.
    const CConfigReader reader(json, assetName);
    // Writes straight into config without a temporary, so an exception partway can leave it half
    // filled.
    ReadFields(reader, config);
    // Reached only when every read succeeded; a misspelt field name is then reported instead of
    // being silently ignored.
    reader.CheckNoUnknownFields();
}
}  // namespace Pexora
