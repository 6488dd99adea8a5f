#include <cmath>
#include <cstdint>

#include "game/battle/projectile.h"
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

    void StartSeededBattle()
    {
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
        uint64_t hash = 14695981039346656037ull;
        const auto mix = [&hash](int64_t value)
        {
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
            mix(std::lround(unit->Blackboard().Position.x * 100.0f));
            mix(std::lround(unit->Blackboard().Position.z * 100.0f));
        }
        return hash;
    }
};

// Kinds, teams, health and positions after 15 s of the seeded fight. A change of the battle's rules
// or of its random draws changes it; update it only for an intended change.
constexpr uint64_t kGoldenHash = 1079546757596172516ull;

TEST_F(BattleTest, SeededFightEndsTheSameWayEveryTime)
{
    constexpr int kFrames = 900;
    StartSeededBattle();
    Steps(kFrames);
    const uint64_t first = StateHash();
    const int playersLeft = Units().GetAliveUnits(ETeam::Player);
    const int enemiesLeft = Units().GetAliveUnits(ETeam::Enemy);
    EXPECT_LT(playersLeft + enemiesLeft, 12) << "they fought";
    EndBattle();

    StartSeededBattle();
    Steps(kFrames);
    EXPECT_EQ(StateHash(), first) << "same seed, same fight, on other unit objects of the pools";
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Player), playersLeft);
    EXPECT_EQ(Units().GetAliveUnits(ETeam::Enemy), enemiesLeft);
    EXPECT_EQ(first, kGoldenHash);
}

TEST_F(BattleTest, RunningBattleAllocatesNothingOnceWarm)
{
    // The first fight grows the pools to what this line-up needs.
    StartSeededBattle();
    Steps(720);
    EndBattle();

    StartSeededBattle();
    Steps(1);
    int shots = services.SoundCount(EAudio::ShotAnt);
    size_t allocations = 0;
    {
        const PexoraTest::CAllocationCounter counter;
        Steps(600);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(services.SoundCount(EAudio::ShotAnt), shots) << "ranged units fired";
    EXPECT_GT(services.SoundCount(EAudio::DeathAnt), 0) << "units died";
}
}  // namespace
