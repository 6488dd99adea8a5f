/*
 * Builds and reads the extra indexes that let units be found by type and rank, and bosses by exact
 * level. Each Init here empties its own index, lets the base fill configs, and then indexes the
 * same record pointers, which the tables do not own. Arenas have no index of their own: their
 * lookup walks the base's list. A false Init can leave an index half filled, so its result has to
 * be checked before any lookup.
 */
#include "game/model/config/resource_managers.h"

#include <algorithm>

namespace Pexora
{
const CConfigArena* CResourceManagerArena::GetConfig(int level) const
{
    const CConfigArena* taken = nullptr;
    for (const CConfigArena* config : configs)
    {
        // With records at 1, 5 and 10 and level 7, 1 is taken, 5 replaces it and 10 is above the
        // level, so 5 is returned. Once the taken record sits exactly at level, later ones cannot
        // replace it.
        const bool takenIsBelow = taken == nullptr || taken->Level() < level;
        if (takenIsBelow && config->Level() <= level)
            taken = config;
    }
    return taken;
}

bool CResourceManagerUnit::Init(const std::vector<const CConfigUnit*>& records)
{
    // Cleared before the base runs, so a failed refill leaves no pointers from an earlier fill.
    unitConfigDb.clear();
    if (!CResourceManagerBase::Init(records))
        return false;
    for (const CConfigUnit* config : configs)
    {
        // The first record of a type creates its inner map; emplace then refuses a second record
        // of the same rank.
        if (!unitConfigDb[config->Type()].emplace(config->Rank(), config).second)
        {
            Platform::CLog::Error(Platform::Format("Unit {0} repeats {1} {2}", EnumName(config->Id()),
                                                   EnumName(config->Type()), EnumName(config->Rank())));
            return false;
        }
    }
    return true;
}

const CConfigUnit* CResourceManagerUnit::GetConfig(EUnitType type, EUnitRank rank) const
{
    const auto ofType = unitConfigDb.find(type);
    if (ofType == unitConfigDb.end())
        return nullptr;
    const auto it = ofType->second.find(rank);
    return it != ofType->second.end() ? it->second : nullptr;
}

std::vector<const CConfigUnit*> CResourceManagerUnit::GetAllConfigs(EUnitType type, bool sort) const
{
    std::vector<const CConfigUnit*> result;
    const auto ofType = unitConfigDb.find(type);
    if (ofType == unitConfigDb.end())
    {
        Platform::CLog::Error("No unit configs of type " + EnumName(type));
        return result;
    }
    result.reserve(ofType->second.size());
    // Walking configs keeps the table order, which the inner map, ordered by rank, would lose.
    for (const CConfigUnit* config : configs)
        if (config->Type() == type)
            result.push_back(config);
    if (sort)
        std::sort(result.begin(), result.end(),
                  [](const CConfigUnit* a, const CConfigUnit* b) { return ToInt(a->Id()) < ToInt(b->Id()); });
    return result;
}

bool CResourceManagerBoss::Init(const std::vector<const CConfigBoss*>& records)
{
    bossConfigDb.clear();
    sortedDb.clear();
    if (!CResourceManagerBase::Init(records))
        return false;
    for (const CConfigBoss* config : configs)
    {
        if (!bossConfigDb.emplace(config->Level(), config).second)
        {
            // The refused emplace shows that this level is present, so operator[] reads the
            // earlier boss and inserts nothing.
            Platform::CLog::Error(Platform::Format("Bosses {0} and {1} share level {2}",
                                                   EnumName(bossConfigDb[config->Level()]->Id()),
                                                   EnumName(config->Id()), config->Level()));
            return false;
        }
    }
    // Sorting a copy leaves configs in database order for the base's GetAllConfigs.
    sortedDb = configs;
    std::stable_sort(sortedDb.begin(), sortedDb.end(),
                     [](const CConfigBoss* a, const CConfigBoss* b) { return a->Level() < b->Level(); });
    return true;
}

const CConfigBoss* CResourceManagerBoss::GetConfig(int level) const
{
    const auto it = bossConfigDb.find(level);
    return it != bossConfigDb.end() ? it->second : nullptr;
}
}  // namespace Pexora
