#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/foundation/core/call_hook.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"

namespace Pexora
{
// What the player data asks of parts that are made after it (economy, arena, audio, tooltip, analytics,
// crash reports). The game controller sets them once those parts exist; a hook left empty does nothing,
// and for a unit reward that means the unit goes into the saved units. Called through
// VelmoEngine::CallHook.
struct SPlayerDataHooks
{
    // The economy's coin reward at the current level for a battle completeness; its value at 1 is the
    // unit of coin rewards.
    std::function<SCurrency(float levelCompleteness)> ComputeLevelReward;
    // Spawns a player unit in the running arena when the arena is the active game system and its board
    // has a free cell, with the buy effect once it stands; false when there is no arena to take it.
    std::function<bool(EUnit unit)> TrySpawnUnitInArena;
    std::function<void(EAudio sound)> PlaySound;
    // Shows the refusal tooltip with a localisation key.
    std::function<void(std::string_view key)> ShowTooltip;
    std::function<void(const std::string& userId)> SetCrashReportUserId;
    // The analytics user id and the user properties "Seed" and "Level".
    std::function<void(const std::string& userId)> SetAnalyticsUserId;
    std::function<void(int seed)> SetAnalyticsSeed;
    std::function<void(int level)> SetAnalyticsLevel;
};
}  // namespace Pexora
