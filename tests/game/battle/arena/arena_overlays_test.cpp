/*
 * Runs a real battle board with its floating health bars, damage numbers and tier badges. Tests
 * spawn units or start a battle, step some frames and compare an overlay's position with a screen
 * point worked out afresh from its unit. The battle state switches the overlays: tier badges show
 * before the start, health bars during the fight. The last test fights the same large battle twice
 * to check that the second one gets by on what the first has left in the pools.
 */
#include <gtest/gtest.h>

#include "engine/presentation/widgets/multi_image_base.h"
#include "game/battle/arena/arena_level_controller.h"
#include "game/interface/floating/floating_canvas_position.h"
#include "game/interface/floating/ui_floating_health_manager.h"
#include "game/interface/floating/ui_floating_number_manager.h"
#include "game/interface/floating/ui_floating_tier_manager.h"
#include "game/interface/widgets/ui_tier.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "tests/common/allocation_counter.h"
#include "tests/game/battle/arena_overlays_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

constexpr uint32_t kSeed = 20240101u;
constexpr int kFramesPerSecond = 60;

// The real board with the shipped overlays over it.
class ArenaOverlaysTest : public testing::Test, public CBattleArena
{
protected:
    // A failed assertion here keeps the test body from running, so the tests can use the three
    // overlay managers without checking them for null.
    void SetUp() override
    {
        ASSERT_TRUE(CArenaOverlaysRig::LoadLayouts());
        ASSERT_TRUE(Build(kSeed, 4, 6));
        ASSERT_NE(rig.Health(), nullptr);
        ASSERT_NE(rig.Numbers(), nullptr);
        ASSERT_NE(rig.Tiers(), nullptr);
    }
    // Takes the canvas above the health bars for all overlays. The tier badges are compared with
    // it as well, which works only while both kinds are placed in the same canvas coordinates.
    glm::vec2 ScreenPointOf(const CUnitBase& unit, const glm::vec3& offset) const
    {
        const auto* canvas = rig.Health()->Object().GetComponentInParent<Platform::CCanvas>();
        return FloatingCanvasPosition(&rig.Camera(), canvas, unit.Blackboard().Position + offset);
    }
    static glm::vec2 At(const CUiFloatingCanvasBase& item)
    {
        return item.RectTransform()->AnchoredPosition();
    }

    // Can be given this fixture as its arena because the CBattleArena base is constructed before
    // the members.
    CArenaOverlaysRig rig{*this};
};

TEST_F(ArenaOverlaysTest, HealthBarsFollowTheirUnitsScreenPointDuringABattle)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Melee_01, ETeam::Enemy);
    ASSERT_TRUE(player && enemy);
    EXPECT_TRUE(rig.Health()->ActiveObjects().empty()) << "no bars outside a battle";
    ASSERT_TRUE(arena->LevelController().TryStartBattle());
    ASSERT_EQ(rig.Health()->ActiveObjects().size(), 2u);
    // Gives the new bars one frame to take their places before positions are read.
    Steps(1);

    const std::optional<int> index = rig.Health()->GetUnitHealthIndex(*player);
    ASSERT_TRUE(index);
    const CUiFloatingHealth* bar = rig.Health()->FindActive(*index);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Type(), EFloatingHealthType::Player);
    const glm::vec2 before = At(*bar);
    // Compared without a tolerance, so a bar that trails its unit by even one frame of movement
    // fails once the unit walks.
    EXPECT_EQ(before, ScreenPointOf(*player, bar->positionOffset));
    EXPECT_FLOAT_EQ(bar->slider->Value(), 1.0f);

    Steps(3 * kFramesPerSecond);  // the player walks up the board to the enemy
    EXPECT_EQ(At(*bar), ScreenPointOf(*player, bar->positionOffset));
    EXPECT_GT(At(*bar).y, before.y) << "a unit walking away from the camera rises on the screen";
}

TEST_F(ArenaOverlaysTest, DamageNumbersRiseOverDamagedEnemiesAndGoBackAfterTheirTime)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Melee_01, ETeam::Enemy);
    ASSERT_TRUE(player && enemy);
    // Raises the damage event by hand, so no fight is needed and the amount is free to choose.
    Units().OnUnitDamaged.Invoke(player, 7);
    EXPECT_TRUE(rig.Numbers()->ActiveObjects().empty()) << "players' damage shows no number";

    Units().OnUnitDamaged.Invoke(enemy, 12345);
    ASSERT_EQ(rig.Numbers()->ActiveObjects().size(), 1u);
    const CUiFloatingNumber* number = rig.Numbers()->ActiveObjects()[0];
    // The steps add up to 2 + 12 + 20 frames at 60 per second. The check after 14 frames, about
    // 0.23 s, falls well inside the number's half second; the one after 34 frames, about 0.57 s,
    // falls just past it.
    Steps(2);
    const float low = At(*number).y;
    Steps(kFramesPerSecond / 5);
    EXPECT_GT(At(*number).y, low) << "it rises";
    EXPECT_EQ(rig.Numbers()->ActiveObjects().size(), 1u);
    Steps(kFramesPerSecond / 3);
    EXPECT_TRUE(rig.Numbers()->ActiveObjects().empty()) << "gone after half a second";
}

TEST_F(ArenaOverlaysTest, ABarReturnedWhileFadingInFadesOut)
{
    ASSERT_TRUE(Spawn(EUnit::Melee_01, ETeam::Player) && Spawn(EUnit::Melee_01, ETeam::Enemy));
    ASSERT_TRUE(arena->LevelController().TryStartBattle());
    Steps(6);  // a tenth of a second into the 0.3 s fade-in
    const CUiFloatingHealth* bar = rig.Health()->ActiveObjects()[0];
    // Fetched while the bar is still active, because the bar leaves the active list when it is
    // returned and could not be found there for the checks below.
    const Platform::CCanvasGroup& group = *bar->CanvasGroup();
    // An alpha strictly between 0 and 1 proves that the fade-in is still running. Without that the
    // test could pass without meeting the case it is about.
    ASSERT_GT(group.Alpha(), 0.0f);
    ASSERT_LT(group.Alpha(), 1.0f);

    arena->LevelController().SetBattleActive(false);
    // A whole second is longer than the 0.3 s fade-in, so a fade-in left running would have
    // brought the alpha up to 1 by now.
    Steps(kFramesPerSecond);
    EXPECT_TRUE(rig.Health()->ActiveObjects().empty());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f) << "not left on the screen by its fade-in";
    EXPECT_FALSE(group.BlocksRaycasts());
}

TEST_F(ArenaOverlaysTest, TierBadgesShowOverBoardUnitsUntilTheBattleStarts)
{
    CUnitBase* player = Spawn(EUnit::Melee_02, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Range_01, ETeam::Enemy);
    ASSERT_TRUE(player && enemy);
    // Checked first because the optional index is dereferenced further down.
    ASSERT_TRUE(rig.Tiers()->GetUnitRankIndex(*player));
    EXPECT_EQ(rig.Tiers()->ActiveObjects().size(), 2u);
    Steps(1);
    const CUiFloatingTier* badge = rig.Tiers()->FindActive(*rig.Tiers()->GetUnitRankIndex(*player));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(At(*badge), ScreenPointOf(*player, badge->positionOffset));
    // Its rank and its type's picture (melee, the first).
    ASSERT_NE(badge->unitTier, nullptr);
    EXPECT_EQ(badge->unitTier->label.Text(), "2");
    ASSERT_NE(badge->unitTier->image, nullptr);
    EXPECT_EQ(badge->unitTier->image->ActiveIndex(), 0);
    const CUiFloatingTier* enemyBadge = rig.Tiers()->FindActive(*rig.Tiers()->GetUnitRankIndex(*enemy));
    ASSERT_NE(enemyBadge, nullptr);
    EXPECT_EQ(enemyBadge->unitTier->label.Text(), "1");
    EXPECT_EQ(enemyBadge->unitTier->image->ActiveIndex(), 1) << "ranged";

    ASSERT_TRUE(arena->LevelController().TryStartBattle());
    Steps(1);
    EXPECT_TRUE(rig.Tiers()->ActiveObjects().empty());
    // The link from unit to badge has to go together with the badge, or the unit would still lead
    // to one that is back in its pool.
    EXPECT_FALSE(rig.Tiers()->GetUnitRankIndex(*player));
}

TEST_F(ArenaOverlaysTest, AWarmBattleOfTwentyOneUnitsWithTheirOverlaysAllocatesNothing)
{
    // Twelve players and nine enemies make the 21 units whose health bars are counted below.
    const std::vector<EUnit> players = {EUnit::Melee_04, EUnit::Melee_03, EUnit::Melee_03, EUnit::Melee_02,
                                        EUnit::Melee_02, EUnit::Melee_01, EUnit::Range_04, EUnit::Range_03,
                                        EUnit::Range_03, EUnit::Range_02, EUnit::Range_02, EUnit::Range_01};
    const std::vector<EUnit> enemies = {EUnit::Melee_05, EUnit::Range_04, EUnit::Melee_03,
                                        EUnit::Range_03, EUnit::Melee_02, EUnit::Range_02,
                                        EUnit::Melee_01, EUnit::Range_01, EUnit::Melee_01};
    // The first fight grows the pools to what this line-up needs.
    ASSERT_TRUE(StartBattle(players, enemies));
    // Runs longer than the 601 frames of the second fight, so the pools have grown to their
    // working size before anything is measured.
    Steps(720);
    EndBattle();

    ASSERT_TRUE(StartBattle(players, enemies));
    // Lets the first frame of the battle pass before counting, so its work is not measured.
    Steps(1);
    ASSERT_EQ(rig.Health()->ActiveObjects().size(), 21u);
    const size_t numbersMade = rig.Numbers()->Items().size();
    size_t allocations = 0;
    {
        // The count is read while the counter is alive, and the checks stand outside this block so
        // that their own allocations cannot spoil it.
        const CAllocationCounter counter;
        Steps(600);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // Without any numbers from the first fight, the equal counts below would prove nothing.
    EXPECT_GT(numbersMade, 0u) << "damage numbers were shown";
    EXPECT_EQ(rig.Numbers()->Items().size(), numbersMade) << "no number made in the warm battle";
}
}  // namespace
}  // namespace PexoraTest
