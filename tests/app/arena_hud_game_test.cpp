/*
 * Plays the whole game headless from a new player's start and checks its interface from inside the
 * running frames. Run starts the application, adds an object that calls the test's action in each
 * Tick, and returns once the frame limit is reached. The actions therefore write to variables
 * outside them, which the tests check after Run. The allocation test uses Step as its action, a
 * small state machine that waits for the arena, starts two battles and counts allocations in the
 * second.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/presentation/particles/ui_sheet_particle_module.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/floating/ui_floating_tier_manager.h"
#include "game/interface/inventory/menu_arena_inventory.h"
#include "game/interface/inventory/menu_arena_inventory_row.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/screen/ui_currency.h"
#include "game/interface/ui_number.h"
#include "game/interface/widgets/ui_tier.h"
#include "game/model/audio/particles_manager.h"
#include "game/model/input/layer.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/game_controller.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/window/headless_window.h"
#include "tests/app/frame_action.h"
#include "tests/app/game_arena_battle.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/allocation_counter.h"

namespace
{
using PexoraTest::CFrameAction;
using namespace Pexora;

// The number of units expected on the arena when counting starts; it shows that the counted battle
// was a full one.
constexpr int kUnits = 21;

// The whole game, headless, from a new player's start: its HUD (game screen, counters, status labels,
// tooltip), the arena menu with its buy bar, the drawer and the unit overlays over the arena.
class ArenaHudGameTest : public ::testing::Test
{
protected:
    // Stages move forward only. A battle that cannot be started jumps straight to Done.
    enum class EStage
    {
        WaitForArena,
        FirstBattle,
        SecondBattle,
        Counting,
        Done,
    };

    static CArena* ActiveArena() { return PexoraTest::ActiveGameArena(); }
    static bool StartBattle(CArena& arena) { return PexoraTest::StartLargestBattle(arena); }

    void Step()
    {
        CArena* arena = ActiveArena();
        // Counts the current call too, so a limit of 240 is passed on the 241st call in a stage.
        // Frames without an arena count as well.
        ++framesInStage;
        switch (stage)
        {
            case EStage::WaitForArena:
                // The round has started and its menus settled.
                if (arena != nullptr && framesInStage > 240)
                    Next(StartBattle(*arena) ? EStage::FirstBattle : EStage::Done);
                break;
            case EStage::FirstBattle:
                // The first fight grows the pools to what this line-up needs.
                if (arena != nullptr && framesInStage > 600)
                    Next(StartBattle(*arena) ? EStage::SecondBattle : EStage::Done);
                break;
            case EStage::SecondBattle:
                if (arena != nullptr && framesInStage > kWarmFrames)
                {
                    // These reads come before the counter is made, so they cannot add to its
                    // count.
                    unitsAtStart = static_cast<int>(arena->UnitManager().GetUnits().size());
                    battleAtStart = arena->LevelController().IsBattleActive();
                    counter.emplace();
                    Next(EStage::Counting);
                }
                break;
            case EStage::Counting:
                if (framesInStage > kCountedFrames)
                {
                    // Read and dropped before the other checks, so only the frames of the counted
                    // span are in it.
                    allocations = counter->Count();
                    counter.reset();
                    battleAtEnd = arena != nullptr && arena->LevelController().IsBattleActive();
                    Next(EStage::Done);
                }
                break;
            case EStage::Done:
                break;
        }
    }

    // Runs the game for the frames with the action in every frame's Tick.
    void Run(uint64_t frames, std::function<void()> action)
    {
        SAppOptions options;
        options.Headless = true;
        // A fixed seed makes the game's seeded random choices the same in each run.
        options.Seed = 1;
        options.Frames = frames;
        options.DataDir = (scratch.Path() / "data").string();
        CApplication app(options);
        ASSERT_TRUE(app.Start(std::make_unique<Platform::CHeadlessWindow>(),
                              std::make_unique<Platform::CScriptedInputSource>()));
        Platform::CObject& actor = app.World().CreateObject("Action");
        app.World().DontDestroyOnLoad(actor);
        actor.AddComponent<CFrameAction>(std::move(action));
        EXPECT_EQ(app.Run(), kExitOk);
    }

    void Next(EStage next)
    {
        // Goes with the reset below, so each limit in Step is counted from the entry into its
        // stage.
        stage = next;
        framesInStage = 0;
    }

    static constexpr int kWarmFrames = 60;
    static constexpr int kCountedFrames = 120;

    PexoraTest::CScratchFolder scratch;
    EStage stage = EStage::WaitForArena;
    int framesInStage = 0;
    // Holds a value only during Counting, from the last warm frame to the read-out.
    std::optional<PexoraTest::CAllocationCounter> counter;
    size_t allocations = 0;
    int unitsAtStart = 0;
    bool battleAtStart = false;
    bool battleAtEnd = false;
};

TEST_F(ArenaHudGameTest, TheRoundsUnitsShowTheirTierBadgesAtTheirScreenPoints)
{
    int badges = 0;
    Run(300,
        [&]
        {
            CArena* arena = ActiveArena();
            // Frames in battle are left out, and badges then keeps the count of the last frame
            // looked at.
            if (arena == nullptr || arena->LevelController().IsBattleActive())
                return;
            const auto* tiers = arena->Object().GetComponentInChildren<CUiFloatingTierManager>();
            ASSERT_NE(tiers, nullptr) << "the game builds the overlays with the arena";
            badges = 0;
            for (const CUnitBase* unit : arena->UnitManager().GetUnits())
            {
                const std::optional<int> index = tiers->GetUnitRankIndex(*unit);
                const CUiFloatingTier* badge = index ? tiers->FindActive(*index) : nullptr;
                // A badge that is missing or not fully opaque is passed over, so the check after
                // the run needs at least one that is fully shown.
                if (badge == nullptr || badge->CanvasGroup()->Alpha() < 1.0f)
                    continue;
                ASSERT_NE(badge->unitTier, nullptr);
                EXPECT_EQ(badge->unitTier->label.Text(), std::to_string(ToInt(unit->Config().Rank())));
                ASSERT_NE(badge->unitTier->image, nullptr) << "the type picture is bound";
                // Types are numbered from 1 and the pictures from 0, so type 1 shows picture 0.
                EXPECT_EQ(badge->unitTier->image->ActiveIndex(), ToInt(unit->Config().Type()) - 1);
                EXPECT_EQ(badge->RectTransform()->AnchoredPosition(),
                          tiers->ComputeScreenPosition(unit->Blackboard().Position + badge->positionOffset));
                ++badges;
            }
        });
    EXPECT_GT(badges, 0) << "the first round's enemy shows its badge";
}

// Coins won at a place on the screen fly there to the counter, which counts up once they have landed;
// coins spent count down at once, with nothing flying.
TEST_F(ArenaHudGameTest, CoinsGrantedFromAPointFlyToTheCounterWhichCountsUpWhenTheyLand)
{
    constexpr int kGranted = 300;
    constexpr int kSpent = 50;
    // Counts only Ticks with an arena, so the steps below are timed from the arena's first frame
    // and not from the start of the run.
    int frame = 0;
    int before = 0;
    // The starting values here and below fail the checks after the run if a step is never reached.
    size_t flyingAfterGrant = 0;
    int shownWhileFlying = -1;
    size_t flyingAfterLanding = 1;
    int shownAfterLanding = -1;
    bool countingAfterSpend = false;
    size_t flyingAfterSpend = 1;
    Run(400,
        [&]
        {
            if (ActiveArena() == nullptr)
                return;
            CGameController& game = *CGameController::Instance();
            CUiCurrency* coins = nullptr;
            std::vector<CUiCurrency*> counters;
            game.GameScreen()->Object().GetComponentsInChildren(counters, true);
            for (CUiCurrency* counter : counters)
                if (counter->currency == ECurrency::SoftCurrency)
                    coins = counter;
            ASSERT_NE(coins, nullptr);
            // The cast gives null for any other kind of module, and RunningCount is needed below.
            const auto* module = dynamic_cast<VelmoEngine::CUiSheetParticleModule*>(
                (*game.ParticlesManager())[EParticleModule::Coins]);
            ASSERT_NE(module, nullptr) << "the engine's sheet particles fly the coins";
            CPlayerDataCurrency& currency = game.PlayerDataManager()->Currency();
            const Platform::CTransform& origin = game.GameScreen()->Transform();
            switch (++frame)
            {
                case 1:
                    before = coins->label->CurrentValue();
                    // The place passed in is what makes the coins fly; the spending later passes
                    // none.
                    currency.AddCurrency(ECurrency::SoftCurrency, kGranted, &origin);
                    break;
                case 20:
                    flyingAfterGrant = module->RunningCount();
                    shownWhileFlying = coins->label->CurrentValue();
                    break;
                case 200:  // landed and counted up
                    // Both values are read before the spending, which starts the counter moving
                    // again, from before + 300 towards before + 250.
                    flyingAfterLanding = module->RunningCount();
                    shownAfterLanding = coins->label->CurrentValue();
                    currency.SpendCurrency(ECurrency::SoftCurrency, kSpent);
                    countingAfterSpend = coins->label->IsCounting();
                    flyingAfterSpend = module->RunningCount();
                    break;
                default:
                    break;
            }
        });
    EXPECT_GT(flyingAfterGrant, 0u);
    EXPECT_EQ(shownWhileFlying, before) << "nothing counted before the coins land";
    EXPECT_EQ(flyingAfterLanding, 0u);
    EXPECT_EQ(shownAfterLanding, before + kGranted);
    EXPECT_TRUE(countingAfterSpend);
    EXPECT_EQ(flyingAfterSpend, 0u);
}

// A tap on the drawer must count as a tap on the interface, or it closes the drawer.
TEST_F(ArenaHudGameTest, EveryNodeOfTheDrawerIsOnTheInterfaceLayerWithTheRowsItMadeForThePlayer)
{
    size_t nodes = 0;
    size_t offLayer = 0;
    size_t rows = 0;
    Run(300,
        [&]
        {
            if (ActiveArena() == nullptr)
                return;
            const auto* drawer =
                CGameController::Instance()->Object().GetComponentInChildren<CMenuArenaInventory>(true);
            ASSERT_NE(drawer, nullptr);
            // Reset in every frame, so the values checked are those of the last frame.
            nodes = 0;
            offLayer = 0;
            // A std::function and not a plain lambda, because the body has to call itself by name.
            const std::function<void(const Platform::CObject&)> walk = [&](const Platform::CObject& node)
            {
                ++nodes;
                // The comparison adds 1 for each node on another layer.
                offLayer += node.Layer() != CLayer::UI;
                for (const Platform::CObject* child : node.Children())
                    walk(*child);
            };
            walk(drawer->Object());
            std::vector<CMenuArenaInventoryRow*> made;
            drawer->Object().GetComponentsInChildren(made, true);
            rows = made.size();
        });
    EXPECT_GT(rows, 0u) << "the rows are made when the arena opens";
    // Without this a walk that found almost nothing would pass the layer check below.
    EXPECT_GT(nodes, 10u);
    EXPECT_EQ(offLayer, 0u);
}

TEST_F(ArenaHudGameTest, AWarmBattleFrameOfTheWholeGameAllocatesNothing)
{
    // At the earliest the stages end after 241 + 601 + 61 + 121 = 1024 calls of Step, so 1600
    // frames leave room for a late arena.
    Run(1600, [this] { Step(); });
    ASSERT_EQ(stage, EStage::Done);
    // Done is also reached when a battle cannot start, and allocations is then still 0;
    // unitsAtStart tells the cases apart, as it stays 0 too.
    EXPECT_EQ(unitsAtStart, kUnits);
    EXPECT_TRUE(battleAtStart && battleAtEnd) << "the battle ran through the counted frames";
    EXPECT_EQ(allocations, 0u);
}
}  // namespace
