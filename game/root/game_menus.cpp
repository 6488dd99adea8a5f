/*
 * Lists the 19 menus as pairs of a layout path and the number the menu opens under, for the menu
 * manager to make them from.
 */
#include "game/root/game_menus.h"

#include "game/interface/menu_id.h"

namespace Pexora
{
// Builds a new list on each call. Path and id are matched only by these pairs and need not be
// spelled alike: "Menus/Collections" opens under Collection and "Menus/Upgrades" under Upgrade. A
// new menu needs its own pair here, or the manager has no template for its id.
std::vector<VelmoEngine::CMenuReference> GameMenuTemplates()
{
    // Paths of layout files under resources/Layouts, without ".json".
    return {
        {"Menus/Arena", ToInt(EMenuId::Arena)},
        {"Menus/EarnExtraUnits", ToInt(EMenuId::EarnExtraUnits)},
        {"Menus/ArenaWheel", ToInt(EMenuId::ArenaWheel)},
        {"Menus/UnlockedUnit", ToInt(EMenuId::UnlockedUnit)},
        {"Menus/World", ToInt(EMenuId::World)},
        {"Menus/MainPanel", ToInt(EMenuId::MainPanel)},
        {"Menus/DailyChallenges", ToInt(EMenuId::DailyChallenge)},
        {"Menus/SupportPack", ToInt(EMenuId::SupportPack)},
        {"Menus/AntForFree", ToInt(EMenuId::AntForFree)},
        {"Menus/BonusIncome", ToInt(EMenuId::BonusIncome)},
        {"Menus/Collections", ToInt(EMenuId::Collection)},
        {"Menus/TreasureHunt", ToInt(EMenuId::TreasureHunt)},
        {"Menus/Shop", ToInt(EMenuId::Shop)},
        {"Menus/Upgrades", ToInt(EMenuId::Upgrade)},
        {"Menus/DailyRewards", ToInt(EMenuId::DailyRewards)},
        {"Menus/OfflineEarnings", ToInt(EMenuId::OfflineEarnings)},
        {"Menus/Settings", ToInt(EMenuId::Settings)},
        {"Menus/RateUs", ToInt(EMenuId::RateUs)},
        {"Menus/NewLocation", ToInt(EMenuId::NewLocation)},
    };
}
}  // namespace Pexora
