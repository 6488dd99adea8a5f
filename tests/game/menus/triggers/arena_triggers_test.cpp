/*
 * Plays the arena's entry popups on a whole rig arena. Entering a level makes the triggers below
 * the arena ask the menus for a popup, and the tests then look at the active popup, the menu queue
 * and the block on UI input. The prefabs and the build hook are registered in SetUp, before the
 * arena exists, because the first entry of a test builds it. Player data that decides on a popup
 * has to be set before the entry that should see it.
 */
#include <gtest/gtest.h>

#include "engine/presentation/menus/menu_base.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/menus/new_location/menu_new_location.h"
#include "game/menus/triggers/build_triggers.h"
#include "game/menus/triggers/ui_arena_trigger_manager.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

constexpr int kFrames = 60;  // a second: every opening and closing is over

// The arena of the game with its popup triggers below it and the reveal and rate-us popups from their
// layouts.
class ArenaTriggersTest : public testing::Test
{
protected:
    void SetUp() override
    {
        rig.menus->menusPrefabs.push_back({"Menus/RateUs", ToInt(EMenuId::RateUs)});
        rig.menus->menusPrefabs.push_back({"Menus/NewLocation", ToInt(EMenuId::NewLocation)});
        rig.context.BuildExtensions = [this](Platform::CObject& arena)
        { BuildArenaTriggers(arena, *rig.menus); };
    }
    // The player enters the arena at the level: the first time the arena is built, later a new round.
    void EnterAt(int level)
    {
        // The level is stored before the arena is built or enabled, so this entry already works
        // with it.
        rig.Progress().SetLevel(level);
        // Later entries enable the level controller of the same arena again, so the state of the
        // triggers carries over from one entry to the next within a test.
        if (!built)
            rig.Build();
        else
            rig.Arena().LevelController().Enable();
        built = true;
        rig.Step(kFrames);
    }
    VelmoEngine::CMenuBase& Popup(EMenuId id)
    {
        return *rig.menus->GetMenu<VelmoEngine::CMenuBase>(ToInt(id));
    }
    void Close(EMenuId id)
    {
        // The frames after closing also give a popup waiting in the queue the time to open.
        rig.menus->CloseMenu(ToInt(id));
        rig.Step(kFrames);
    }
    CUiArenaTriggerManager& Triggers()
    {
        return *rig.Arena().Object().GetComponentInChildren<CUiArenaTriggerManager>(true);
    }

    CArenaRig rig{true};
    bool built = false;
};

TEST_F(ArenaTriggersTest, ANewArenaIsRevealedOnceAtItsUnlockLevelButNotTheStartingOne)
{
    // A player who has rated gets no rate-us prompt, so only the reveal can show up and the queue
    // can end at 0.
    rig.playerData.Other().SetPlayerHasRated();
    EnterAt(1);
    EXPECT_FALSE(Popup(EMenuId::NewLocation).IsActive()) << "the garden is where the player starts";

    EnterAt(11);
    auto& reveal = static_cast<CMenuNewLocation&>(Popup(EMenuId::NewLocation));
    ASSERT_TRUE(reveal.IsActive());
    EXPECT_EQ(reveal.Location(), EArena::City);
    Close(EMenuId::NewLocation);

    EnterAt(11);
    EXPECT_FALSE(reveal.IsActive());
    EXPECT_EQ(rig.menus->MenuQueue().Count(), 0u);
}

TEST_F(ArenaTriggersTest, AQueuedRateUsPromptNeverBlocksTheInterface)
{
    EnterAt(12);
    ASSERT_FALSE(Popup(EMenuId::RateUs).IsActive());
    // Another popup stays open, so the prompt waits in the queue.
    rig.menus->OpenNewLocation(EArena::City);
    rig.Step(kFrames);
    ASSERT_TRUE(Popup(EMenuId::NewLocation).IsActive());

    // With the location marked as seen at level 11 the reveal adds nothing, so the queue count of
    // 1 below is the prompt alone.
    rig.playerData.Other().SetNewLocationSeenAtLevel(11);
    rig.Progress().SetLevel(11);
    rig.Arena().LevelController().OnArenaEnter.Invoke(11);
    rig.Arena().LevelController().OnArenaEnter.Invoke(11);
    rig.Step(kFrames);
    EXPECT_EQ(rig.menus->MenuQueue().Count(), 1u) << "asked for once";
    EXPECT_FALSE(rig.gameScreen->IsUiInputBlocked()) << "while it only waits";

    bool blockedWhileOpening = false;
    // The key is what removes the listener again below. It must go before the test returns,
    // because the lambda writes to a local variable.
    Popup(EMenuId::RateUs)
        .OnMenuOpenEnd.AddListener(VelmoEngine::CAction<VelmoEngine::CMenuBase&>::Keyed(
            this,
            [&](VelmoEngine::CMenuBase&) { blockedWhileOpening = rig.gameScreen->IsUiInputBlocked(); }));
    Close(EMenuId::NewLocation);
    ASSERT_TRUE(Popup(EMenuId::RateUs).IsActive());
    EXPECT_TRUE(blockedWhileOpening);
    Popup(EMenuId::RateUs)
        .OnMenuOpenEnd.RemoveListener(VelmoEngine::CAction<VelmoEngine::CMenuBase&>::Key(this));
    Close(EMenuId::RateUs);
    EXPECT_FALSE(rig.gameScreen->IsUiInputBlocked());
}

TEST_F(ArenaTriggersTest, RateUsAsksAtItsLevelsUntilThePlayerHasRated)
{
    rig.playerData.Other().SetNewLocationSeenAtLevel(11);
    EnterAt(11);
    ASSERT_TRUE(Popup(EMenuId::RateUs).IsActive());
    Close(EMenuId::RateUs);
    EnterAt(11);
    EXPECT_FALSE(Popup(EMenuId::RateUs).IsActive()) << "seen at this level";
    ASSERT_EQ(Triggers().Triggers().size(), 2u);

    // Having seen the prompt only skips it and keeps both triggers. Having rated takes the trigger
    // out at the next entry, so the list goes from 2 to 1.
    rig.playerData.Other().SetPlayerHasRated();
    EnterAt(21);
    EXPECT_FALSE(Popup(EMenuId::RateUs).IsActive());
    EXPECT_EQ(Triggers().Triggers().size(), 1u) << "dropped for good";
}
}  // namespace
}  // namespace PexoraTest
