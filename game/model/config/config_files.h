/*
 * Gathers the resource paths of the designer data as compile-time constants, so a path is spelled
 * in one place. Being inline, each constant is a single object even when several source files
 * include the header.
 */
#pragma once

// Where the designer data lives under the resources folder. Each table file is a JSON list of records
// with an "id"; each feature file is one JSON object.
namespace Pexora::ConfigFiles
{
// Keep the exact letter case of the file on disk, since some platforms tell Units.json from
// units.json.
inline constexpr const char* Scenes = "Configs/Scenes.json";
inline constexpr const char* GameSystems = "Configs/GameSystems.json";
inline constexpr const char* Currencies = "Configs/Currencies.json";
inline constexpr const char* Arenas = "Configs/Arenas.json";
inline constexpr const char* Units = "Configs/Units.json";
inline constexpr const char* Statistics = "Configs/Statistics.json";
// The file name differs from the constant here, and again for AudioClips, which is Sounds.json.
inline constexpr const char* ParticleSystems = "Configs/Particles.json";
inline constexpr const char* UnitTypes = "Configs/UnitTypes.json";
inline constexpr const char* AudioClips = "Configs/Sounds.json";
inline constexpr const char* Projectiles = "Configs/Projectiles.json";
inline constexpr const char* ArenaWheels = "Configs/ArenaWheels.json";
inline constexpr const char* Rewards = "Configs/Rewards.json";
inline constexpr const char* Bosses = "Configs/Bosses.json";
inline constexpr const char* Levels = "Configs/Levels.json";
inline constexpr const char* Worlds = "Configs/Worlds.json";
inline constexpr const char* Upgrades = "Configs/Upgrades.json";
inline constexpr const char* DailyChallenges = "Configs/DailyChallenges.json";
inline constexpr const char* DailyRewards = "Configs/DailyRewards.json";

// These paths lead into the Features subfolder. The group tells the shape of the file, so add a
// new path to the group that matches its content.
inline constexpr const char* RateUs = "Configs/Features/RateUs.json";
inline constexpr const char* EarnExtraUnits = "Configs/Features/EarnExtraUnits.json";
inline constexpr const char* BonusIncome = "Configs/Features/BonusIncome.json";
inline constexpr const char* AntForFree = "Configs/Features/AntForFree.json";
inline constexpr const char* SupportPack = "Configs/Features/SupportPack.json";
inline constexpr const char* NewLocation = "Configs/Features/NewLocation.json";
inline constexpr const char* LevelProgression = "Configs/Features/LevelProgression.json";
inline constexpr const char* Shop = "Configs/Features/Shop.json";
inline constexpr const char* TreasureHunt = "Configs/Features/TreasureHunt.json";
}  // namespace Pexora::ConfigFiles
