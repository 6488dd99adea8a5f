/*
 * Checks the daily challenge draw over small tables built in memory. Scripted indices pin the
 * exact picks and the list sizes they were drawn from, two hundred draws with the shared random
 * source check what must hold for whatever comes out, and a table with too few records shows that
 * the draw goes on with what is there and logs each shortfall.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/model/economy/daily_challenge_draw.h"
#include "tests/common/log_capture.h"
#include "tests/game/model/economy/daily_challenge_table.h"

namespace
{
using namespace Pexora;
using enum EDailyChallenge;

TEST(DailyChallengeDrawTest, DrawsOneMandatoryTwoMediumAndOneLowByTheRandomIndices)
{
    PexoraTest::CDailyChallengeTable records;
    PexoraTest::CScriptedRandom random;
    // Traced through the table: index 1 of the mandatory records is WinBattles, index 2 of the
    // four medium ones is Upgrade, index 0 of the three still left is Pexora, and index 1 of the
    // light ones is ClaimRewardInShop.
    random.Script({1, 2, 0, 1});

    const auto drawn = CDailyChallengeDraw::Draw(records.Table(), random.Source());

    // The second medium draw picks from the list without the first one.
    EXPECT_EQ(drawn, (std::vector<EDailyChallenge>{WinBattles, Upgrade, Pexora, ClaimRewardInShop}));
    EXPECT_EQ(random.Counts(), (std::vector<int>{2, 4, 3, 3}));
}

TEST(DailyChallengeDrawTest, NeverDrawsAnIdTwiceAndKeepsTheTypeOrder)
{
    PexoraTest::CDailyChallengeTable records;
    const auto& table = records.Table();
    const EDailyChallengeType order[] = {EDailyChallengeType::Mandatory, EDailyChallengeType::Medium,
                                         EDailyChallengeType::Medium, EDailyChallengeType::Low};
    for (int day = 0; day < 200; ++day)
    {
        const auto drawn = CDailyChallengeDraw::Draw(table, CDailyChallengeDraw::SharedRandom());
        // Asserted rather than expected, because the loop below indexes order, which has four
        // entries, by the position in the drawn set.
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_EQ(std::set<EDailyChallenge>(drawn.begin(), drawn.end()).size(), 4u);
        for (size_t i = 0; i < drawn.size(); ++i)
            EXPECT_EQ(table.GetConfig(drawn[i])->Type(), order[i]);
    }
}

TEST(DailyChallengeDrawTest, TooFewRecordsOfATypeGiveAShorterSetAndAnError)
{
    CResourceManagerChallenge table;
    CConfigDailyChallenge mandatory;
    mandatory.id = KillBosses;
    mandatory.type = EDailyChallengeType::Mandatory;
    CConfigDailyChallenge medium;
    medium.id = BuyAnts;
    medium.type = EDailyChallengeType::Medium;
    ASSERT_TRUE(table.Init({&mandatory, &medium}));

    PexoraTest::CLogCapture log;
    const auto drawn = CDailyChallengeDraw::Draw(table, CDailyChallengeDraw::SharedRandom());

    EXPECT_EQ(drawn, (std::vector<EDailyChallenge>{KillBosses, BuyAnts}));
    EXPECT_EQ(log.Count("Daily challenges need 2 Medium record(s), the table has 1"), 1u);
    EXPECT_EQ(log.Count("Daily challenges need 1 Low record(s), the table has 0"), 1u);
}
}  // namespace
