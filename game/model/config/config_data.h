/*
 * Names the record types of the game's tables in one type list and registers the config types when
 * the database is activated. CConfigDataLoader appends its tables in this same order, scenes first
 * and daily rewards last, so a new table needs the same place in both. CConfigArena and
 * CConfigWorld share the id type EArena, so an id alone does not tell which table a record belongs
 * to.
 */
#pragma once

#include "engine/foundation/config/config_comparator.h"
#include "engine/foundation/config/config_database.h"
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

namespace Pexora
{
// The game's config database: every table record, filed under its record type in this order.
class CConfigData : public VelmoEngine::CConfigDataBase<CConfigData>
{
public:
    using Comparator =
        VelmoEngine::CConfigComparator<CConfigScene, CConfigGameSystem, CConfigCurrency, CConfigArena,
                                       CConfigUnit, CConfigStatistic, CConfigParticleSystem, CConfigUnitType,
                                       CConfigAudioClip, CConfigProjectile, CConfigArenaWheel, CConfigReward,
                                       CConfigBoss, CConfigLevel, CConfigWorld, CConfigUpgrade,
                                       CConfigDailyChallenge, CConfigDailyReward>;

    void OnActivate() override { RegisterAllConfigTypes(); }
};
}  // namespace Pexora
