#pragma once

#include <deque>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/model/config/resource_managers.h"
#include "game/model/economy/daily_challenge_draw.h"

namespace PexoraTest
{
// A challenge table owned by the test: two mandatory, four medium and three light records.
class CDailyChallengeTable
{
public:
    CDailyChallengeTable()
    {
        using enum Pexora::EDailyChallenge;
        using Pexora::EDailyChallengeType;
        Add(KillEnemyAnts, EDailyChallengeType::Mandatory, 100);
        Add(WinBattles, EDailyChallengeType::Mandatory, 3);
        Add(Pexora, EDailyChallengeType::Medium, 10);
        Add(BuyAnts, EDailyChallengeType::Medium, 5);
        Add(Upgrade, EDailyChallengeType::Medium, 1);
        Add(CompleteAll, EDailyChallengeType::Medium, 0);  // needs 3 whatever the record says
        Add(WatchAds, EDailyChallengeType::Low, 2);
        Add(ClaimRewardInShop, EDailyChallengeType::Low, 1);
        Add(WinBattlesInRow, EDailyChallengeType::Low, 3);
    }

    void Add(Pexora::EDailyChallenge id, Pexora::EDailyChallengeType type, int requiredAmount)
    {
        auto& record = *m_records.emplace_back(std::make_unique<Pexora::CConfigDailyChallenge>());
        record.id = id;
        record.type = type;
        record.requiredAmount = requiredAmount;
    }
    // Fills the table from the records added so far.
    const Pexora::CResourceManagerChallenge& Table()
    {
        std::vector<const Pexora::CConfigDailyChallenge*> view;
        for (const auto& record : m_records)
            view.push_back(record.get());
        EXPECT_TRUE(m_table.Init(view));
        return m_table;
    }

private:
    std::vector<std::unique_ptr<Pexora::CConfigDailyChallenge>> m_records;
    Pexora::CResourceManagerChallenge m_table;
};

// Answers the scripted indices in turn (0 once the script is used up) and remembers the counts asked.
class CScriptedRandom
{
public:
    void Script(std::initializer_list<int> indices) { m_script.insert(m_script.end(), indices); }
    Pexora::FRandomIndex Source()
    {
        return [this](int count)
        {
            m_counts.push_back(count);
            if (m_script.empty())
                return 0;
            const int index = m_script.front();
            m_script.pop_front();
            return index;
        };
    }
    const std::vector<int>& Counts() const { return m_counts; }

private:
    std::deque<int> m_script;
    std::vector<int> m_counts;
};
}  // namespace PexoraTest
