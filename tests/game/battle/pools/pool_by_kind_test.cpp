/*
 * Checks a set of pools, one for each kind, that make their objects through a function supplied by
 * the owner. AddKind fills a pool, Get hands out a ready object and makes more only when none is
 * left, and Return takes an object back. The fixture's maker works on a budget, so a test can let
 * it fail at a chosen point, and it stores what it makes so the tests can count it.
 */
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/pools/pool_by_kind.h"
#include "game/battle/pools/queue_component.h"
#include "game/model/config/config_ids.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;

// Waiting follows the queue's notifications, so a test can read from the object itself whether it
// lies in a pool.
struct SPooled final : IQueueComponent
{
    explicit SPooled(EUnitType kind) : Kind(kind) {}
    void OnEnqueue() override { Waiting = true; }
    void OnDequeue() override { Waiting = false; }

    EUnitType Kind;
    bool Waiting = false;
};

// Makes objects while its budget lasts; the deque keeps their addresses stable.
class PoolByKindTest : public ::testing::Test
{
protected:
    static constexpr int kGrowth = 2;

    // Each call uses up budget, and a null result tells the pool that nothing more can be made.
    SPooled* Make(EUnitType kind)
    {
        if (budget-- <= 0)
            return nullptr;
        return &made.emplace_back(kind);
    }

    int budget = 100;
    std::deque<SPooled> made;
    // Declared after the budget and the deque, so both exist before the pools can call the maker,
    // and the pools are destroyed before the objects they point to.
    CPoolByKind<EUnitType, SPooled> pools{[this](EUnitType kind) { return Make(kind); }, kGrowth};
};

TEST_F(PoolByKindTest, EachKindIsFilledAndGrowsOnlyWhenEmpty)
{
    pools.AddKind(EUnitType::Melee, 1);
    pools.AddKind(EUnitType::Boss, 1);
    EXPECT_TRUE(pools.Contains(EUnitType::Melee));
    EXPECT_FALSE(pools.Contains(EUnitType::Range));
    EXPECT_EQ(pools.Get(EUnitType::Range), nullptr) << "a kind without a pool hands out nothing";

    SPooled* first = pools.Get(EUnitType::Melee);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Kind, EUnitType::Melee);
    EXPECT_FALSE(first->Waiting);
    EXPECT_EQ(made.size(), 2u) << "nothing is made while a pool has a ready object";

    SPooled* second = pools.Get(EUnitType::Melee);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The second Get found the pool empty and added kGrowth objects: 1 + 2 = 3 made. Two of them
    // are handed out, which leaves 3 - 2 = 1 ready.
    EXPECT_EQ(pools.Find(EUnitType::Melee)->Items().size(), 1u + kGrowth);
    EXPECT_EQ(pools.Find(EUnitType::Melee)->AvailableCount(), static_cast<size_t>(kGrowth) - 1);
    EXPECT_EQ(pools.Find(EUnitType::Boss)->Items().size(), 1u) << "another kind does not grow";

    EXPECT_TRUE(pools.Return(EUnitType::Melee, first));
    EXPECT_TRUE(first->Waiting);
    EXPECT_EQ(pools.Find(EUnitType::Melee)->AvailableCount(), static_cast<size_t>(kGrowth));
}

TEST_F(PoolByKindTest, AMakerOutOfObjectsLeavesThePoolEmpty)
{
    // Three objects are asked for but the budget covers one; the second attempt returns null and
    // ends the filling.
    budget = 1;
    pools.AddKind(EUnitType::Melee, 3);
    EXPECT_EQ(pools.Find(EUnitType::Melee)->Items().size(), 1u) << "filling stops at the first failure";
    EXPECT_NE(pools.Get(EUnitType::Melee), nullptr);
    // The pool is empty and tries to grow, but the maker fails again, so the caller gets null and
    // has to expect it.
    EXPECT_EQ(pools.Get(EUnitType::Melee), nullptr);
}

// A second return would hand the one object out to two users.
TEST_F(PoolByKindTest, ReturnsOfObjectsWaitingOrOfKindsWithoutPoolAreRefused)
{
    pools.AddKind(EUnitType::Melee, 1);
    SPooled* item = pools.Get(EUnitType::Melee);
    ASSERT_TRUE(pools.Return(EUnitType::Melee, item));
    const PexoraTest::CLogCapture capture;

    EXPECT_FALSE(pools.Return(EUnitType::Melee, item));
    EXPECT_FALSE(pools.Return(EUnitType::Range, item));
    // Each refusal logs one error: the first for an object already waiting, the second for a kind
    // that was never added, which the message names.
    EXPECT_EQ(capture.Lines(Platform::ELogLevel::Error).size(), 2u);
    EXPECT_TRUE(capture.Contains("Range"));
    EXPECT_EQ(pools.Find(EUnitType::Melee)->AvailableCount(), 1u);
}

TEST_F(PoolByKindTest, TheWalkVisitsEveryObjectMadeHandedOutOrNot)
{
    pools.AddKind(EUnitType::Melee, 2);
    pools.AddKind(EUnitType::Boss, 1);
    const SPooled* handedOut = pools.Get(EUnitType::Boss);

    std::vector<const SPooled*> visited;
    pools.ForEach([&visited](const SPooled* item) { visited.push_back(item); });
    ASSERT_EQ(visited.size(), 3u);
    // The walk meets the Melee objects in the order they were made and then the Boss, which is
    // handed out at that moment and is still visited.
    EXPECT_EQ(visited[0], &made[0]);
    EXPECT_EQ(visited[1], &made[1]);
    EXPECT_EQ(visited[2], handedOut);
}
}  // namespace
