#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/presentation/menus/menu_base.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_controller.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/board/arena_grid_element.h"
#include "game/battle/units/unit_base.h"
#include "game/interface/menu_manager.h"
#include "game/model/config/config_upgrade.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "game/model/systems/game_system_manager.h"
#include "game/root/base_game.h"
#include "game/root/game_controller.h"
#include "platform/core/random.h"
#include "platform/object/component.h"
#include "platform/object/world.h"
#include "tests/app/scratch_folder.h"

namespace
{
using namespace Pexora;

constexpr int kBattles = 30;
constexpr uint32_t kSeed = 1;
// Ends a run whose player got stuck: a minute of game time per battle is plenty.
constexpr uint64_t kMaxFrames = kBattles * 60 * 60;

// A player unit as the board, the inventory or the save file holds it.
std::string Describe(EUnit kind, Vector2Int cell, Vector2Int inventory)
{
    return EnumName(kind) + " cell " + ToText(cell) + " inventory " + ToText(inventory);
}

std::vector<std::string> Sorted(std::vector<std::string> units)
{
    std::sort(units.begin(), units.end());
    return units;
}

// The player's units standing on the board's cells and those in the inventory, as the running game has them.
std::vector<std::string> LiveUnits(CArena& arena, const CPlayerDataManager& playerData)
{
    std::vector<std::string> units;
    for (const CArenaGridElement* cell : arena.Grid().Elements())
        if (cell != nullptr && cell->Team == ETeam::Player && cell->Unit() != nullptr)
            units.push_back(Describe(cell->Unit()->Config().Id(), cell->PositionGrid, Vector2Int(-1, -1)));
    for (const SUnit& unit : playerData.Units().GetUnits())
        if (unit.Team() == ETeam::Player && unit.Inventory.x >= 0)
            units.push_back(Describe(unit.Unit(), unit.Position, unit.Inventory));
    return Sorted(units);
}

// The player's units in PlayerData.bin, read by a second player data manager.
std::vector<std::string> SavedUnits(const CResources& resources)
{
    // A new player record draws from the game's random generator; the game must play on as unobserved.
    const Platform::CRandom gameRandom = Platform::CRandom::Shared();
    const CSaveHandlerPexora saveHandler;
    CPlayerDataManager saved(saveHandler, resources);
    EXPECT_EQ(saved.Load(), EPlayerDataLoadResult::Loaded);
    std::vector<std::string> units;
    for (const SUnit& unit : saved.Units().GetUnits())
        if (unit.Team() == ETeam::Player)
            units.push_back(Describe(unit.Unit(), unit.Position, unit.Inventory));
    Platform::CRandom::Shared() = gameRandom;
    return Sorted(units);
}

// The coins spent on upgrades since the last call, from the levels bought meanwhile: a purchase the
// player made out of the last battle's reward.
class CUpgradeCoinsSpent
{
public:
    int Take(const CPlayerDataManager& playerData, const CResources& resources)
    {
        int spent = 0;
        for (const CConfigUpgrade* config : resources.Upgrades().GetAllConfigs())
        {
            int& known = levels[config->Id()];  // a new player has bought none
            const int level = playerData.Upgrades().GetUpgrade(config->Id()).Level;
            for (; known < level; ++known)
                if (const SCurrency price = config->GetPrice(known + 1); price.Id == ECurrency::SoftCurrency)
                    spent += price.Value;
        }
        return spent;
    }

private:
    std::map<EUpgrade, int> levels;
};

// Once per round, before the scripted player acts on it: the board and the inventory hold exactly the
// saved units, and the last battle's coins were paid.
// What the checker saw; it outlives the checker, which goes with the world when the run ends.
struct SRoundsSeen
{
    int Rounds = 0;
    int LevelFought = 0;
};

class CRoundChecker : public Platform::CComponent
{
public:
    explicit CRoundChecker(SRoundsSeen& roundsSeen) : seen(roundsSeen) {}

protected:
    void Tick() override
    {
        if (CGameController::IsNull() || CBaseGame::IsNull())
            return;
        CGameController* controller = CGameController::Instance();
        CArenaController* arenaController =
            controller->GameSystemManager()->TryGetController<CArenaController>();
        if (arenaController == nullptr || arenaController->Arena() == nullptr)
            return;
        CArena& arena = *arenaController->Arena();
        const CPlayerDataManager& playerData = *controller->PlayerDataManager();
        if (arena.LevelController().IsBattleActive())
        {
            seen.LevelFought = playerData.Progress().Level();
            return;
        }
        // Up until it has paid and closed, whether its reward was claimed or the wheel closed.
        CMenuManager& menus = *controller->MenuManager();
        if (menus.IsMenuActive(ToInt(EMenuId::ArenaWheel)))
            wheelSeen = true;
        // The next round arranged from the save, in the arena or after a visit of the world map, and its
        // menu just open: the player has not acted on it yet.
        else if (wheelSeen && IsArenaMenuOpen(menus))
        {
            wheelSeen = false;
            CheckRound(arena, playerData);
        }
    }

private:
    static bool IsArenaMenuOpen(CMenuManager& menus)
    {
        if (!menus.IsMenuActive(ToInt(EMenuId::Arena)))
            return false;
        const auto* menu = menus.GetMenu<VelmoEngine::CMenuBase>(ToInt(EMenuId::Arena));
        return menu != nullptr && menu->MenuState() == VelmoEngine::EMenuState::Opened;
    }
    void CheckRound(CArena& arena, const CPlayerDataManager& playerData)
    {
        ++seen.Rounds;
        SCOPED_TRACE("after battle " + std::to_string(seen.Rounds));
        const CResources& resources = *CBaseGame::Instance()->Resources();
        const std::vector<std::string> live = LiveUnits(arena, playerData);
        EXPECT_EQ(live, SavedUnits(resources));
        EXPECT_FALSE(live.empty()) << "the player keeps an army";
        // At least half the reward of the level fought came in, whatever was spent before the battle;
        // what the upgrades took of it since is counted back.
        const int coins = playerData.Currency().GetCurrency(ECurrency::SoftCurrency).Value;
        EXPECT_GE(coins + upgradeCoins.Take(playerData, resources), seen.LevelFought * 25);
    }

    SRoundsSeen& seen;
    CUpgradeCoinsSpent upgradeCoins;
    bool wheelSeen = false;
};

TEST(AutoplaySaveTest, ThirtyBattlesFromANewPlayerLoseNoUnitAndProgress)
{
    PexoraTest::CScratchFolder scratch;
    SAppOptions options;
    options.Headless = true;
    options.DataDir = (scratch.Path() / "data").string();
    options.Autoplay = true;
    options.Battles = kBattles;
    options.Seed = kSeed;
    options.Frames = kMaxFrames;
    CApplication app(options);
    ASSERT_TRUE(app.Start());
    SRoundsSeen seen;
    app.World().CreateObject("RoundChecker").AddComponent<CRoundChecker>(seen);
    ASSERT_EQ(app.Run(), kExitOk);
    // The run ends with the last battle's wheel.
    EXPECT_GE(seen.Rounds, kBattles - 1);
    EXPECT_GT(seen.LevelFought, 4) << "the scripted player gets past the first levels";
}
}  // namespace
