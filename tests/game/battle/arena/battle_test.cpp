/*
 * Runs real fights between spawned line-ups and checks their outcome frame by frame. BattleTest
 * replays one seeded twelve-unit fight, to compare a hash of the final state and to count
 * allocations once the pools have grown. FightTest takes line-ups as parameters and steps each
 * fight until a side is gone, watching how long units chase.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/battle/projectiles/projectile.h"
#include "game/battle/units/states/unit_state_base.h"
#include "platform/core/random.h"
#include "tests/common/allocation_counter.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;

// Fights of both unit types and both teams, as a level's line-up would bring them.
class BattleTest : public PexoraTest::CBattleTest
{
protected:
    static constexpr EUnit kLineUp[] = {EUnit::Melee_02, EUnit::Range_02, EUnit::Melee_03,
                                        EUnit::Range_04, EUnit::Melee_01, EUnit::Range_01};

    // A failed ASSERT here leaves only this helper: the battle is then not started, while the
    // calling test goes on.
    void StartSeededBattle()
    {
        // Reseeded for each fight and ahead of the spawns, so that a second fight in the same test
        // draws the same numbers as the first.
        Platform::CRandom::Shared().Seed(kSeed);
        for (EUnit kind : kLineUp)
        {
            ASSERT_NE(Spawn(kind, ETeam::Player), nullptr);
            ASSERT_NE(Spawn(kind, ETeam::Enemy), nullptr);
        }
        Units().StartBattle();
    }
    // FNV-1a over every unit's kind, team, health and position to a hundredth of a unit.
    uint64_t StateHash() const
    {
        // The hash depends on order: the same units listed in another sequence give another value.
        // Spawning in the fixed order of kLineUp is therefore part of what makes two fights
        // comparable.
        uint64_t hash = 14695981039346656037ull;
        const auto mix = [&hash](int64_t value)
        {
            // Takes the bytes by shifting, lowest first, so the result does not depend on the
            // machine's byte order. The value 258 feeds in 2, then 1, then six zeros.
            for (int byte = 0; byte < 8; ++byte)
            {
                hash ^= static_cast<uint64_t>(value >> (8 * byte)) & 0xffu;
                hash *= 1099511628211ull;
            }
        };
        for (const CUnitBase* unit : Units().GetUnits())
        {
            mix(ToInt(unit->Config().Id()));
            mix(ToInt(unit->Blackboard().Team));
            mix(unit->Health().GetHealth());
            // Rounding hides tiny differences: 1.231 and 1.234 both become 123. Height is left out
            // of the hash.
            mix(std::lround(unit->Blackboard().Position.x * 100.0f));
            mix(std::lround(unit->Blackboard().Position.z * 100.0f));
        }
        return hash;
    }
};

// Kinds, teams, health and positions after 15 s of the seeded fight. A change of the battle's rules
// or of its random draws changes it; update it only for an intended change.
constexpr uint64_t kGoldenHash = 5094745263409399903ull;

TEST_F(BattleTest, SeededFightEndsTheSameWayEveryTime)
{
    constexpr int kFrames = 900;
    StartSeededBattle();
    Steps(kFrames);
    const uint64_t first = StateHash();
    const int playersLeft = Units().GetAliveUnits(ETeam::Player);
    const int enemiesLeft = Units().GetAliveUnits(ETeam::Enemy);
    // Twelve is the full count at the start, six kinds for each of two teams, so anything lower
    // means that units died.
    EXPECT_LT(playersLeft + enemiesLeft, 12) << "they fought";
    EndBattle();

    StartSeededBattle();
    Steps(kFrames);
    EXPECT_EQ(StateHash(), first) << "same seed, same fight, on other unit objects of the pools";
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Player), playersLeft);
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Enemy), enemiesLeft);
    // Compared apart from the replay: if only this check fails, the fight still repeats itself but
    // no longer runs as it did when the constant was recorded.
    EXPECT_EQ(first, kGoldenHash);
}

TEST_F(BattleTest, RunningBattleAllocatesNothingOnceWarm)
{
    // The first fight grows the pools to what this line-up needs.
    StartSeededBattle();
    // Longer than the 601 frames of the second fight, so the warm-up has already been through
    // everything the measured stretch of the same seeded fight will ask of the pools.
    Steps(720);
    EndBattle();

    StartSeededBattle();
    // One frame outside the count keeps the work of a battle's first step out of the measurement.
    Steps(1);
    // The warm-up fight fired shots too, so only a rise above this number shows firing during the
    // measured frames.
    int shots = services.SoundCount(EAudio::ShotAnt);
    size_t allocations = 0;
    {
        const PexoraTest::CAllocationCounter counter;
        Steps(600);
        // Read before the counter goes out of scope and before the expectations below, whose own
        // work must not be counted.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(services.SoundCount(EAudio::ShotAnt), shots) << "ranged units fired";
    EXPECT_GT(services.SoundCount(EAudio::DeathAnt), 0) << "units died";
}
struct SFightCase
{
    const char* Name;
    std::vector<EUnit> Players;
    std::vector<EUnit> Enemies;

    // GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
    // dump the bytes of the struct.
    friend void PrintTo(const SFightCase& fight, std::ostream* out) { *out << fight.Name; }
};

class FightTest : public PexoraTest::CBattleTest, public ::testing::WithParamInterface<SFightCase>
{
protected:
    static constexpr int kMaxFrames = 60 * 60;
    // Longer than any walk across the board: a unit chasing this long circles its target. [Units: frames]
    static constexpr int kMaxChaseFrames = 10 * 60;
};

// Units steer around each other, yet every chaser walks up to its target: they meet, hit, die, and one
// side is left.
TEST_P(FightTest, UnitsMeetAndFightUntilOneSideIsLeft)
{
    const SFightCase& fight = GetParam();
    ASSERT_TRUE(StartBattle(fight.Players, fight.Enemies));
    std::map<const CUnitBase*, int> chasing;
    int longestChase = 0;
    int frame = 0;
    for (; frame < kMaxFrames; ++frame)
    {
        // Checked ahead of the step, so a fight that is decided in time leaves the loop with frame
        // below the limit, which the first expectation relies on.
        if (Units().GetAliveUnits(ETeam::Player) == 0 || Units().GetAliveUnits(ETeam::Enemy) == 0)
            break;
        Steps(1);
        for (const CUnitBase* unit : Units().GetUnits())
        {
            const CUnitStateBase* state = unit->ActiveState();
            const bool chases = state != nullptr && state->Type() == EUnitState::Chase;
            // Counts chase frames in a row for each unit. Any other state, or none, resets it: 5
            // frames of chasing, one of attacking and 3 more of chasing leave the longest chase at
            // 5. A unit seen for the first time starts from zero.
            chasing[unit] = chases ? chasing[unit] + 1 : 0;
            longestChase = std::max(longestChase, chasing[unit]);
        }
    }
    EXPECT_LT(frame, kMaxFrames) << "the fight ends";
    EXPECT_LT(longestChase, kMaxChaseFrames) << "no unit circles its target";
    EXPECT_GT(services.SoundCount(EAudio::HitAnt), 0);
    // The smaller count is zero as soon as one side is wiped out, and also if both fall in the
    // same frame.
    const int losers = std::min(Units().GetAliveUnits(ETeam::Player), Units().GetAliveUnits(ETeam::Enemy));
    EXPECT_EQ(losers, 0);
    // The side that lost has died completely, and it had at least as many units as the smaller
    // line-up: six deaths for six against six, one for four against a boss.
    EXPECT_GE(services.SoundCount(EAudio::DeathAnt),
              static_cast<int>(std::min(fight.Players.size(), fight.Enemies.size())));
}

// The lambda turns each case's Name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    LineUps, FightTest,
    ::testing::Values(SFightCase{"OneOnOne", {EUnit::Melee_01}, {EUnit::Melee_01}},
                      SFightCase{
                          "TwoOnTwo", {EUnit::Melee_01, EUnit::Melee_01}, {EUnit::Melee_01, EUnit::Melee_01}},
                      SFightCase{"RangedOnly", {EUnit::Range_01, EUnit::Range_01}, {EUnit::Range_02}},
                      SFightCase{"MixedSixOnSix",
                                 {EUnit::Melee_02, EUnit::Range_02, EUnit::Melee_03, EUnit::Range_04,
                                  EUnit::Melee_01, EUnit::Range_01},
                                 {EUnit::Melee_02, EUnit::Range_02, EUnit::Melee_03, EUnit::Range_04,
                                  EUnit::Melee_01, EUnit::Range_01}},
                      SFightCase{"AgainstABoss",
                                 {EUnit::Melee_05, EUnit::Melee_05, EUnit::Range_05, EUnit::Melee_04},
                                 {EUnit::Boss_03_Mantis}}),
    [](const ::testing::TestParamInfo<SFightCase>& info) { return std::string(info.param.Name); });
}  // namespace
