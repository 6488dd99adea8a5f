/*
 * Carries the record tables between loading and the config database, with one list per record
 * type. The lists are plain vectors: they don't index by id or refuse duplicates.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/model/config/config_arena.h"
#include "game/model/config/config_audio_clip.h"
#include "game/model/config/config_battle_records.h"
#include "game/model/config/config_currency.h"
#include "game/model/config/config_daily_challenge.h"
#include "game/model/config/config_effects.h"
#include "game/model/config/config_reward.h"
#include "game/model/config/config_scene.h"
#include "game/model/config/config_unit.h"
#include "game/model/config/config_upgrade.h"
#include "game/model/config/feature_configs.h"

namespace Pexora
{
// Shared pointers keep a record at one address when its list grows or is moved, and let another
// holder keep the record alive after the list is gone.
template <typename T>
using TRecords = std::vector<std::shared_ptr<T>>;

// Every table as read from its file, before it goes into the config database.
struct SLoadedConfigTables
{
    TRecords<CConfigScene> Scenes;
    // These records hold raw pointers to scene records, which don't keep them alive, so the scenes
    // must be loaded first and outlive them.
    TRecords<CConfigGameSystem> GameSystems;
    TRecords<CConfigCurrency> Currencies;
    TRecords<CConfigArena> Arenas;
    TRecords<CConfigUnit> Units;
    TRecords<CConfigStatistic> Statistics;
    TRecords<CConfigParticleSystem> ParticleSystems;
    TRecords<CConfigUnitType> UnitTypes;
    TRecords<CConfigAudioClip> AudioClips;
    TRecords<CConfigProjectile> Projectiles;
    TRecords<CConfigArenaWheel> ArenaWheels;
    TRecords<CConfigReward> Rewards;
    TRecords<CConfigBoss> Bosses;
    TRecords<CConfigLevel> Levels;
    TRecords<CConfigWorld> Worlds;
    TRecords<CConfigUpgrade> Upgrades;
    TRecords<CConfigDailyChallenge> DailyChallenges;
    TRecords<CConfigDailyReward> DailyRewards;
};
}  // namespace Pexora
