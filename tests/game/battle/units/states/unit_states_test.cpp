/*
 * Runs units through idle, chase, move, attack and death, and checks when each change comes and
 * what it causes. Most tests spawn units, start the battle, step until the unit reaches the state
 * in question and then look at its target, health, sounds or navigation settings. Timing is
 * counted in frames, 60 to the second, so a changed waiting time or attack length shows up here. A
 * kill moves the victim to its death state at once, but other units notice it only some frames
 * later.
 */
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "game/battle/projectiles/projectile.h"
#include "game/battle/units/states/unit_state_attack.h"
#include "game/battle/units/states/unit_state_idle.h"
#include "game/battle/units/unit_movement.h"
#include "platform/navigation/nav_agent.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;

class UnitStatesTest : public PexoraTest::CBattleTest
{
protected:
    // The active state is null after a release or after a change to a state the unit does not
    // have, so that case reads as None.
    EUnitState StateOf(const CUnitBase* unit) const
    {
        return unit->ActiveState() != nullptr ? unit->ActiveState()->Type() : EUnitState::None;
    }
    // Steps until the condition holds; the number of frames it took, or -1 after the limit.
    int StepUntil(const std::function<bool()>& condition, int limit = 1200)
    {
        // The condition is tested before the first step, so one that already holds gives 0;
        // callers ask for more than 0 where the waiting itself matters. It is not tested after the
        // last step, so one that comes true only then still gives -1. The default limit is 20
        // seconds.
        for (int frame = 0; frame < limit; ++frame)
        {
            if (condition())
                return frame;
            Steps(1);
        }
        return -1;
    }
    void Kill(CUnitBase& unit)
    {
        // The damage comes from the attacker's attack value, so a kill needs a unit strong enough
        // for one blow. A failed assertion here leaves only this helper, not the test that called
        // it.
        CUnitBase* killer = MakeDummy(EUnit::Range_20, ETeam::Player, glm::vec3(2.0f, 0.0f, -5.0f));
        unit.DealDamage(SUnitDamage{killer, unit.Blackboard().Position});
        ASSERT_EQ(StateOf(&unit), EUnitState::Death);
    }
};

TEST_F(UnitStatesTest, IdleGoesOnToChaseOnceItsWaitingTimeIsOver)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    Spawn(EUnit::Melee_01, ETeam::Enemy);
    Units().StartBattle();
    EXPECT_EQ(StateOf(player), EUnitState::Idle);
    Steps(60);
    EXPECT_EQ(StateOf(player), EUnitState::Idle) << "one second is not more than the waiting time";
    // Two frames past the second are enough for the state time to exceed the wait and for the
    // change to be made.
    Steps(2);
    EXPECT_EQ(StateOf(player), EUnitState::Chase);
}

TEST_F(UnitStatesTest, IdleWithoutNextStatesEntersIdleAgainEveryWaitingTime)
{
    // The first configured state is the idle one. With its list of next states emptied it has
    // nowhere else to go.
    CConfigUnit& config = CustomConfig(EUnit::Melee_01);
    config.states[0].waitingTime = 0.5f;
    config.states[0].nextStates.clear();
    CUnitBase* unit = MakeLoneUnit(config, ETeam::Player, glm::vec3(0.0f, 0.0f, -4.0f));
    int restarts = 0;
    float previous = 0.0f;
    for (int frame = 0; frame < 100; ++frame)
    {
        Steps(1);
        unit->UpdateUnit();
        ASSERT_EQ(StateOf(unit), EUnitState::Idle);
        // The state time falls only when the state is entered afresh, so a drop marks a restart;
        // the comparison adds 0 or 1.
        restarts += unit->ActiveState()->StateTime() < previous;
        previous = unit->ActiveState()->StateTime();
    }
    // Three also holds if each round takes a frame longer for the time to exceed the wait: 3 x 31
    // = 93 frames fit into 100, a fourth round does not.
    EXPECT_EQ(restarts, 3) << "100 frames of a 30-frame wait";
    EXPECT_EQ(static_cast<CUnitStateIdle*>(unit->ActiveState())->GetNextState(), EUnitState::Idle);
}

struct SRetargetCase
{
    EUnit Kind;
    // Expected remainder of the frame number divided by 10. It need not be the last digit of the
    // kind's own number: Range_04 is expected on 3.
    int Digit;
};

class ChaseRetargetTest : public UnitStatesTest, public ::testing::WithParamInterface<SRetargetCase>
{
};

// A chaser asks for a new approach point only on re-targeting frames; the enemy it chases keeps moving.
TEST_P(ChaseRetargetTest, ChaserRetargetsOnFramesEndingInItsKindsLastDigit)
{
    CUnitBase* chaser = SpawnAt(GetParam().Kind, ETeam::Player, {0, 0});
    SpawnAt(EUnit::Melee_02, ETeam::Enemy, {2, 5});
    Units().StartBattle();
    ASSERT_GE(StepUntil([&] { return StateOf(chaser) == EUnitState::Chase; }), 0);
    std::vector<uint64_t> frames;
    glm::vec3 destination = chaser->Movement().Agent()->Destination();
    // Sixty frames in a row hold six with a given last digit, which leaves room for the three
    // changes wanted below even if the chase ends early.
    for (int i = 0; i < 60 && StateOf(chaser) == EUnitState::Chase; ++i)
    {
        Steps(1);
        const glm::vec3 now = chaser->Movement().Agent()->Destination();
        // A new target point is seen only through the destination changing. The state is asked
        // again after the step, so a change made on leaving the chase is not counted.
        if (now != destination && StateOf(chaser) == EUnitState::Chase)
            frames.push_back(Frame());
        destination = now;
    }
    EXPECT_GE(frames.size(), 3u);
    for (uint64_t frame : frames)
        EXPECT_EQ(static_cast<int>(frame % 10), GetParam().Digit) << "frame " << frame;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChaseRetargetTest,
                         ::testing::Values(SRetargetCase{EUnit::Range_04, 3},
                                           SRetargetCase{EUnit::Melee_13, 3},
                                           SRetargetCase{EUnit::Melee_01, 1}));

TEST_F(UnitStatesTest, ChaserWandersWhenNoEnemyLives)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    Units().StartBattle();
    // The same 62 frames as the idle wait above, but with no enemy alive the unit is found in Move
    // and not in Chase.
    Steps(62);
    ASSERT_EQ(StateOf(player), EUnitState::Move);
    const glm::vec3 goal = player->Movement().Agent()->Destination();
    EXPECT_LE(std::abs(goal.x), 3.0f);
    EXPECT_LE(std::abs(goal.z), 6.0f);
    EXPECT_GT(StepUntil([&] { return player->Movement().GetRemainingDistance() < 1.0f; }), 0)
        << "walks there";
}

// Steering around the unit it walks at kept a chaser circling or creeping just out of reach.
TEST_F(UnitStatesTest, ChaserWalksStraightAtANearTargetAndSteersAroundOthersAgainAfterwards)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Melee_01, ETeam::Enemy);
    Units().StartBattle();
    const Platform::CNavAgent& agent = *player->Movement().Agent();
    const auto quality = [&] { return agent.Settings().AvoidanceQuality; };
    const auto distance = [&]
    { return glm::distance(player->Blackboard().Position, enemy->Blackboard().Position); };
    ASSERT_GE(StepUntil([&] { return StateOf(player) == EUnitState::Chase; }), 0);
    // The chase has to begin beyond the avoidance range, or the setting for far-off targets could
    // not be seen at all.
    ASSERT_GT(distance(), agent.AvoidanceRange());
    EXPECT_EQ(quality(), CUnitMovement::kAvoidanceQuality) << "far off, it steers around others";

    ASSERT_GE(StepUntil([&] { return quality() == Platform::ENavAvoidanceQuality::None; }), 0);
    EXPECT_EQ(StateOf(player), EUnitState::Chase);
    // The small margin allows for the units moving within the frame in which the setting changes.
    EXPECT_LT(distance(), agent.AvoidanceRange() + 0.1f);
    EXPECT_GE(StepUntil([&] { return StateOf(player) == EUnitState::Attack; }, 180), 0)
        << "it reaches its target within three seconds";
    // Avoidance is off only for the last stretch of the chase; if it were not restored, the unit
    // would go on ignoring others in its later states.
    EXPECT_EQ(quality(), CUnitMovement::kAvoidanceQuality);
}

TEST_F(UnitStatesTest, MeleeHitLandsHalfASecondIntoTheAttack)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Melee_02, ETeam::Enemy);
    Units().StartBattle();
    ASSERT_GE(StepUntil([&] { return StateOf(player) == EUnitState::Attack; }), 0);
    const int before = enemy->Health().GetHealth();
    // Waits on the state's own clock and not on a number of frames, so the health is read just
    // after the half second.
    ASSERT_GE(StepUntil([&] { return player->ActiveState()->StateTime() > 0.5f; }), 0);
    EXPECT_EQ(enemy->Health().GetHealth(), before - player->Attack().GetAttack());
    // Counted from the half-second mark: more than 25 further frames, over 0.4 seconds, have to
    // pass before the attack ends.
    const int frames = StepUntil([&] { return StateOf(player) != EUnitState::Attack; });
    EXPECT_GT(frames, 25) << "the cycle lasts a little over a second";
    EXPECT_EQ(StateOf(player), EUnitState::Idle);
    EXPECT_EQ(enemy->Health().GetHealth(), before - player->Attack().GetAttack()) << "one hit per cycle";
}

TEST_F(UnitStatesTest, MeleeHitOnATargetThatDiedMeanwhileDoesNothing)
{
    CUnitBase* player = Spawn(EUnit::Melee_01, ETeam::Player);
    CUnitBase* enemy = Spawn(EUnit::Melee_01, ETeam::Enemy);
    Units().StartBattle();
    ASSERT_GE(StepUntil([&] { return StateOf(player) == EUnitState::Attack; }), 0);
    // The target dies as the attack begins, half a second before the blow would land.
    Kill(*enemy);
    const int hits = services.SoundCount(EAudio::HitAnt);
    // Runs past the moment of the blow. The time belongs to whichever state is active, so if the
    // player left its attack early, this waits for 0.6 seconds in the new state.
    ASSERT_GE(StepUntil([&] { return player->ActiveState()->StateTime() > 0.6f; }), 0);
    EXPECT_EQ(services.SoundCount(EAudio::HitAnt), hits);
    EXPECT_EQ(enemy->Health().GetHealth(), 0);
}

TEST_F(UnitStatesTest, RangedUnitTurnsToTheNextEnemyWhenItsTargetDiesBeforeTheShot)
{
    CUnitBase* shooter = SpawnAt(EUnit::Range_02, ETeam::Player, {1, 0});
    CUnitBase* near = SpawnAt(EUnit::Melee_01, ETeam::Enemy, {1, 3});
    CUnitBase* far = SpawnAt(EUnit::Melee_01, ETeam::Enemy, {0, 5});
    Units().StartBattle();
    ASSERT_GE(StepUntil([&] { return StateOf(shooter) == EUnitState::Attack; }), 0);
    // The cast holds because the wait above ended in Attack; reading the target again after the
    // kill relies on the unit still being in that state.
    auto* attack = static_cast<CUnitStateAttack*>(shooter->ActiveState());
    ASSERT_EQ(attack->Target(), near);
    Kill(*near);
    // The target counts as dead from its next step, so the shooter sees it one frame later.
    Steps(2);
    EXPECT_EQ(attack->Target(), far);
    // The sound marks the launch, so the projectile is looked for on the same frame, before it can
    // land.
    ASSERT_GE(StepUntil([&] { return services.SoundCount(EAudio::ShotAnt) > 0; }, 60), 0);
    ASSERT_EQ(Projectiles().ActiveProjectiles().size(), 1u);
}

TEST_F(UnitStatesTest, RangedUnitWithNoEnemyLeftIdlesWithoutFiring)
{
    CUnitBase* shooter = SpawnAt(EUnit::Range_02, ETeam::Player, {1, 0});
    CUnitBase* enemy = SpawnAt(EUnit::Melee_01, ETeam::Enemy, {1, 3});
    Units().StartBattle();
    ASSERT_GE(StepUntil([&] { return StateOf(shooter) == EUnitState::Attack; }), 0);
    Kill(*enemy);
    Steps(2);
    EXPECT_EQ(StateOf(shooter), EUnitState::Idle);
    // Half a second more gives a shot that was already due time to show.
    Steps(30);
    EXPECT_EQ(services.SoundCount(EAudio::ShotAnt), 0);
    EXPECT_TRUE(Projectiles().ActiveProjectiles().empty());
}

TEST_F(UnitStatesTest, DeadUnitStaysDownWithItsAgentOff)
{
    CUnitBase* enemy = Spawn(EUnit::Melee_01, ETeam::Enemy);
    Spawn(EUnit::Melee_01, ETeam::Player);
    Units().StartBattle();
    Kill(*enemy);
    // Five seconds, far beyond the idle wait and the attack cycle, show that nothing brings the
    // unit out of its death state.
    Steps(300);
    EXPECT_EQ(StateOf(enemy), EUnitState::Death);
    EXPECT_TRUE(enemy->Blackboard().IsDead);
    EXPECT_FALSE(enemy->Movement().Agent()->IsEnabled());
}

TEST_F(UnitStatesTest, MeleeBossShakesTheCameraWithItsHitAndARangedBossDoesNot)
{
    Spawn(EUnit::Boss_01_Spider, ETeam::Enemy);
    CUnitBase* player = SpawnAt(EUnit::Melee_10, ETeam::Player, {1, 2});
    Units().StartBattle();
    // The player's first loss of health marks the boss's hit, so the shake is looked at on that
    // very frame.
    ASSERT_GE(StepUntil([&] { return player->Health().GetHealth() < player->Health().GetMaxHealth(); }), 0);
    EXPECT_EQ(services.Shakes(), 1);
    EXPECT_GE(services.LastShake(), 0.4f);
    EXPECT_LE(services.LastShake(), 0.5f);
    // Clears the first battle so that the second boss fights one of its own. The count of shakes
    // runs on, which is why one is still the right number at the end.
    Units().Release();

    Spawn(EUnit::Boss_06_Hornet, ETeam::Enemy);
    Spawn(EUnit::Melee_10, ETeam::Player);
    Units().StartBattle();
    ASSERT_GE(StepUntil([&] { return services.SoundCount(EAudio::ShotAnt) > 0; }), 0);
    // Two seconds beyond the launch, so that a shake on impact would be counted too.
    Steps(120);
    EXPECT_EQ(services.Shakes(), 1);
}
}  // namespace
