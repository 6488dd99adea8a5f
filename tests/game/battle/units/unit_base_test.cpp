/*
 * Checks what a single unit does when it is hurt, killed, placed, saved, sent into battle and
 * released. Dummies can be hurt at once, while units spawned on the board take no damage until the
 * battle starts. Death comes in two parts that the tests keep apart: the state change, the events
 * and the sounds happen inside the DealDamage call, and the blackboard's dead flag follows with
 * the unit's next update.
 */
#include <vector>

#include "game/battle/board/arena_generator.h"
#include "game/battle/effects/particle_system.h"
#include "game/battle/units/unit_animator.h"
#include "game/battle/units/unit_collider.h"
#include "game/battle/units/unit_movement.h"
#include "platform/animation/animator.h"
#include "tests/common/log_capture.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;

class UnitBaseTest : public PexoraTest::CBattleTest
{
protected:
    // A playing effect stays listed in its pool but is not available, so the difference is the
    // number playing: 5 items with 4 available give 1.
    size_t PlayingHits() const
    {
        const CParticleSystemQueue* pool = Effects().GetPool(EParticleSystem::Hit);
        return pool->Items().size() - pool->AvailableCount();
    }
};

TEST_F(UnitBaseTest, LethalHitKillsThroughTheTakeDamageAndDeathCommands)
{
    CUnitBase* target = MakeDummy(EUnit::Melee_01, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 2.0f));
    CUnitBase* attacker = MakeDummy(EUnit::Range_20, ETeam::Player, glm::vec3(0.0f, 0.0f, -2.0f));
    // The blow has to exceed full health, or the damage reported and the health lost would be
    // equal and the check below could not tell them apart.
    ASSERT_GT(attacker->Attack().GetAttack(), target->Health().GetMaxHealth());
    std::vector<EUnitCommandType> commands;
    target->CommandHandler().OnUnitCommand.AddListener(
        VelmoEngine::CAction<CUnitCommand*>::Keyed(this,
                                                   [&](CUnitCommand* command)
                                                   {
                                                       // Only the active status is recorded, so other
                                                       // statuses of the same command do not show up as
                                                       // further commands.
                                                       if (command->Status() == EUnitCommandState::Active)
                                                           commands.push_back(command->Type());
                                                   }));
    std::vector<int> damages;
    int deaths = 0;
    Units().OnUnitDamaged.AddListener(VelmoEngine::CAction<CUnitBase*, int>::Keyed(
        this, [&](CUnitBase*, int damage) { damages.push_back(damage); }));
    Units().OnUnitDeath.AddListener(
        VelmoEngine::CAction<CUnitBase*>::Keyed(this, [&](CUnitBase*) { ++deaths; }));

    target->DealDamage(SUnitDamage{attacker, glm::vec3(0.0f, 0.5f, 2.0f)});

    EXPECT_EQ(target->Health().GetHealth(), 0);
    EXPECT_FLOAT_EQ(target->Health().GetHealthPercentage(), 0.0f);
    // Comparing whole vectors also proves that the event was raised exactly once.
    EXPECT_EQ(damages, std::vector<int>{attacker->Attack().GetAttack()})
        << "the damage as dealt, not as taken";
    EXPECT_EQ(deaths, 1);
    // Guards the two index reads below; further commands may follow without failing the test.
    ASSERT_GE(commands.size(), 2u);
    EXPECT_EQ(commands[0], EUnitCommandType::TakeDamage);
    EXPECT_EQ(commands[1], EUnitCommandType::Death);
    EXPECT_EQ(target->ActiveState()->Type(), EUnitState::Death);
    EXPECT_EQ(services.SoundCount(EAudio::HitAnt), 1);
    EXPECT_EQ(services.SoundCount(EAudio::DeathAnt), 1);
    EXPECT_EQ(PlayingHits(), 1u);
    EXPECT_FALSE(target->Movement().Agent()->IsEnabled());
    EXPECT_FALSE(target->Blackboard().IsDead) << "dead from its next step on";
    // Updates this unit alone instead of stepping a frame, so nothing else can have set the flag.
    target->UpdateUnit();
    EXPECT_TRUE(target->Blackboard().IsDead);
}

TEST_F(UnitBaseTest, DamageOutsideABattleOrWhileDyingChangesNothing)
{
    // Spawned without starting the battle, so the blow has to be ignored, although the dummy below
    // can be hurt straight away.
    CUnitBase* onBoard = Spawn(EUnit::Melee_01, ETeam::Enemy);
    CUnitBase* attacker = MakeDummy(EUnit::Range_20, ETeam::Player, glm::vec3(0.0f, 0.0f, -2.0f));
    onBoard->DealDamage(SUnitDamage{attacker, onBoard->Blackboard().Position});
    EXPECT_EQ(onBoard->Health().GetHealth(), onBoard->Health().GetMaxHealth());

    CUnitBase* dying = MakeDummy(EUnit::Melee_01, ETeam::Enemy, glm::vec3(0.0f, 0.0f, 2.0f));
    dying->DealDamage(SUnitDamage{attacker, dying->Blackboard().Position});
    // The second blow meets a unit already in its death state.
    dying->DealDamage(SUnitDamage{attacker, dying->Blackboard().Position});
    // One sound and one effect in all: a hit on the board unit or a second one on the dying unit
    // would raise these counts to 2.
    EXPECT_EQ(services.SoundCount(EAudio::HitAnt), 1);
    EXPECT_EQ(services.SoundCount(EAudio::DeathAnt), 1);
    EXPECT_EQ(PlayingHits(), 1u);
}

TEST_F(UnitBaseTest, UnknownStateIsLoggedAndLeavesTheUnitWithoutAState)
{
    CUnitBase* unit = MakeDummy(EUnit::Melee_01, ETeam::Player, glm::vec3(0.0f));
    // The capture has to exist before the state change, or the message would be missed.
    PexoraTest::CLogCapture log;
    unit->ChangeState(EUnitState::Chase);
    EXPECT_TRUE(log.Contains("Unknown state Melee_01:Chase"));
    // The unit does not fall back to its earlier state, so code that reads the active state has to
    // allow for null.
    EXPECT_EQ(unit->ActiveState(), nullptr);
}

// Expected agent settings of one kind. In the cases below the stopping distance is the radius plus
// 0.2 (0.4 gives 0.6, 1.0 gives 1.2) and the angular speed is 120 times the speed (2 gives 240, 4
// gives 480).
struct SMovementCase
{
    EUnit Kind;
    float Speed;
    float AngularSpeed;
    float Radius;
    float StoppingDistance;
};

class UnitMovementSettingsTest : public UnitBaseTest, public ::testing::WithParamInterface<SMovementCase>
{
};

TEST_P(UnitMovementSettingsTest, KindSetsSpeedRadiusAndStoppingDistance)
{
    const SMovementCase& expected = GetParam();
    CUnitBase* unit = Spawn(expected.Kind, ETeam::Enemy);
    ASSERT_NE(unit, nullptr);
    const Platform::SNavAgentSettings& agent = unit->Movement().Agent()->Settings();
    EXPECT_FLOAT_EQ(agent.Speed, expected.Speed);
    EXPECT_FLOAT_EQ(agent.AngularSpeed, expected.AngularSpeed);
    EXPECT_FLOAT_EQ(agent.Radius, expected.Radius);
    EXPECT_FLOAT_EQ(agent.StoppingDistance, expected.StoppingDistance);
    // The blackboard holds the radius as well, and the two values have to agree.
    EXPECT_FLOAT_EQ(unit->Blackboard().AgentRadius, expected.Radius);
    EXPECT_EQ(agent.AvoidanceQuality, Platform::ENavAvoidanceQuality::Low);
    const auto* animator = unit->Object().GetComponent<Platform::CAnimator>();
    // The animator is given the same speed as the agent, so a change to one has to reach the
    // other.
    EXPECT_FLOAT_EQ(animator->GetFloat(CUnitAnimator::kSpeedParameter), expected.Speed);
    EXPECT_FALSE(unit->Movement().Agent()->IsEnabled()) << "the agent waits for the battle";
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnitMovementSettingsTest,
                         ::testing::Values(SMovementCase{EUnit::Melee_05, 2.0f, 240.0f, 0.4f, 0.6f},
                                           SMovementCase{EUnit::Range_05, 2.0f, 240.0f, 0.4f, 0.6f},
                                           SMovementCase{EUnit::Boss_03_Mantis, 4.0f, 480.0f, 1.0f, 1.2f}));

TEST_F(UnitBaseTest, ProjectilesStartAtTheShootPointOrTheUnitItself)
{
    CUnitBase* ranged = Spawn(EUnit::Range_01, ETeam::Player);
    CUnitBase* melee = Spawn(EUnit::Melee_01, ETeam::Player);
    // Without a shoot point of its own a unit fires from its position, so the call gives a usable
    // start for melee kinds too.
    EXPECT_EQ(melee->GetShootPoint(), melee->Blackboard().Position);
    // Subtracting the position takes out the cell the unit happens to stand on and leaves only the
    // place of its shoot point.
    const glm::vec3 offset = ranged->GetShootPoint() - ranged->Blackboard().Position;
    EXPECT_GT(offset.y, 0.0f);
    EXPECT_GT(offset.z, 0.0f) << "in front of a player unit";
}

// The sphere's centre is read off the unit's place, so it is right at once, before any frame steps.
TEST_F(UnitBaseTest, ColliderCentreFollowsTheUnitAtOnce)
{
    CUnitBase* melee = Spawn(EUnit::Melee_01, ETeam::Player);
    const CUnitCollider* collider = melee->GetComponent<CUnitCollider>();
    ASSERT_NE(collider, nullptr);
    const glm::vec3 place(1.5f, 0.0f, -2.0f);
    melee->SetPosition(place);
    // The centre lies one radius above the unit's place, so the sphere rests on the ground: a
    // radius of 0.4 would put it at (1.5, 0.4, -2).
    EXPECT_EQ(collider->Position(), place + glm::vec3(0.0f, collider->Radius(), 0.0f));
}

TEST_F(UnitBaseTest, SavedRecordsOfTheBoardAndTheInventory)
{
    CUnitBase* unit = SpawnAt(EUnit::Melee_06, ETeam::Player, {1, 2});
    EXPECT_EQ(unit->GetPlayerData(), SUnit(EUnit::Melee_06, ETeam::Player, {1, 2}));
    // Given an inventory slot, the record describes a stored unit: the slot is kept and the board
    // position is zeroed, although the unit stands on {1, 2}.
    const SUnit stored = unit->GetPlayerData(Vector2Int(3, 4));
    EXPECT_EQ(stored.Position, Vector2Int(0, 0));
    EXPECT_EQ(stored.Inventory, Vector2Int(3, 4));
    EXPECT_EQ(stored.Team(), ETeam::Player);
}

TEST_F(UnitBaseTest, BattleStartsTheAmbientLoopAndDeathFadesIt)
{
    CUnitBase* flyer = Spawn(EUnit::Range_13, ETeam::Player);
    CUnitBase* walker = Spawn(EUnit::Melee_01, ETeam::Enemy);
    // The arena's own ambience is not a unit's.
    arena->Generator().Sound().Release();
    // The count of started loops never goes back, so the arena's own start stays in it and the
    // check below compares with this value. Two units enter the battle, yet only one loop is
    // added.
    const int arenaLoops = services.LoopsStarted();
    Units().StartBattle();
    EXPECT_EQ(services.LoopsStarted(), arenaLoops + 1) << "only kinds with an ambient sound loop";
    EXPECT_TRUE(flyer->Sound().IsPlaying());
    EXPECT_TRUE(flyer->Movement().Agent()->IsEnabled());
    EXPECT_EQ(flyer->ActiveState()->Type(), EUnitState::Idle);
    EXPECT_EQ(walker->Health().GetHealth(), walker->Health().GetMaxHealth());

    CUnitBase* killer = MakeDummy(EUnit::Range_20, ETeam::Enemy, glm::vec3(2.0f, 0.0f, 5.0f));
    flyer->DealDamage(SUnitDamage{killer, flyer->Blackboard().Position});
    EXPECT_FALSE(flyer->Sound().IsPlaying());
    // This counts loops from every source, so it can be zero only because the arena's ambience was
    // released beforehand.
    EXPECT_EQ(services.LoopsPlaying(), 0);
    EXPECT_FLOAT_EQ(services.LastFadeSeconds(), CUnitSound::kFadeOutSeconds);
}

TEST_F(UnitBaseTest, ReleaseLeavesANeutralUnit)
{
    CUnitBase* flyer = Spawn(EUnit::Range_13, ETeam::Player);
    arena->Generator().Sound().Release();
    Units().StartBattle();
    // Half a second of battle gives the unit a state, a running agent and a sound loop for Release
    // to clear.
    Steps(30);
    Units().Release();
    EXPECT_EQ(services.LoopsPlaying(), 0);
    // The pointer is still read after Release, which keeps the unit object and switches it off.
    EXPECT_EQ(flyer->ActiveState(), nullptr);
    EXPECT_FALSE(flyer->Movement().Agent()->IsEnabled());
    EXPECT_EQ(flyer->Blackboard().Team, ETeam::None);
    EXPECT_FALSE(flyer->Blackboard().IsActive);
    EXPECT_FALSE(flyer->Object().ActiveSelf());
    EXPECT_EQ(flyer->Transform().Position(), glm::vec3(0.0f));
    // Health is full again without another battle start.
    EXPECT_EQ(flyer->Health().GetHealth(), flyer->Health().GetMaxHealth());
}
}  // namespace
