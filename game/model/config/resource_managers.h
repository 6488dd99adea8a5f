#pragma once

#include <map>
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
#include "game/model/config/resource_manager_base.h"

namespace Pexora
{
class CResourceManagerScene : public CResourceManagerBase<ESceneId, CConfigScene>
{
};
class CResourceManagerGameSystem : public CResourceManagerBase<EGameSystemType, CConfigGameSystem>
{
};
class CResourceManagerCurrency : public CResourceManagerBase<ECurrency, CConfigCurrency>
{
};
class CResourceManagerStatistic : public CResourceManagerBase<EStatistic, CConfigStatistic>
{
};
class CResourceManagerParticleSystem : public CResourceManagerBase<EParticleSystem, CConfigParticleSystem>
{
};
class CResourceManagerUnitType : public CResourceManagerBase<EUnitType, CConfigUnitType>
{
};
class CResourceManagerAudioClips : public CResourceManagerBase<EAudio, CConfigAudioClip>
{
};
class CResourceManagerProjectile : public CResourceManagerBase<EProjectile, CConfigProjectile>
{
};
class CResourceManagerArenaWheel : public CResourceManagerBase<EArenaWheelType, CConfigArenaWheel>
{
};
class CResourceManagerReward : public CResourceManagerBase<EReward, CConfigReward>
{
};
class CResourceManagerWorld : public CResourceManagerBase<EArena, CConfigWorld>
{
};
class CResourceManagerUpgrade : public CResourceManagerBase<EUpgrade, CConfigUpgrade>
{
};
class CResourceManagerChallenge : public CResourceManagerBase<EDailyChallenge, CConfigDailyChallenge>
{
};
class CResourceManagerDailyReward : public CResourceManagerBase<EDailyReward, CConfigDailyReward>
{
};

class CResourceManagerArena : public CResourceManagerBase<EArena, CConfigArena>
{
public:
    using CResourceManagerBase::GetConfig;
    // The arena of a player level: with records sorted by unlock level, the one with the greatest unlock
    // level not above the player's; null when none is unlocked yet.
    const CConfigArena* GetConfig(int level) const;
};

class CResourceManagerUnit : public CResourceManagerBase<EUnit, CConfigUnit>
{
public:
    using CResourceManagerBase::GetAllConfigs;
    using CResourceManagerBase::GetConfig;

    bool Init(const std::vector<const CConfigUnit*>& records) override;
    const CConfigUnit* GetConfig(EUnitType type, EUnitRank rank) const;
    // The records of that type in table order, by id when sorted.
    std::vector<const CConfigUnit*> GetAllConfigs(EUnitType type, bool sort) const;

private:
    std::map<EUnitType, std::map<EUnitRank, const CConfigUnit*>> unitConfigDb;
};

class CResourceManagerBoss : public CResourceManagerBase<EUnit, CConfigBoss>
{
public:
    using CResourceManagerBase::GetConfig;

    bool Init(const std::vector<const CConfigBoss*>& records) override;
    // The boss of exactly that player level, or null.
    const CConfigBoss* GetConfig(int level) const;
    std::vector<const CConfigBoss*> GetAllConfigsSorted() const { return sortedDb; }

private:
    std::map<int, const CConfigBoss*> bossConfigDb;
    std::vector<const CConfigBoss*> sortedDb;
};

class CResourceManagerLevel : public CResourceManagerBase<ELevel, CConfigLevel>
{
public:
    using CResourceManagerBase::GetConfig;
    // The fixed line-up of a player level; most levels have none, so a miss is not logged.
    const CConfigLevel* GetConfig(int level) const { return GetConfig(static_cast<ELevel>(level), false); }
};
}  // namespace Pexora
