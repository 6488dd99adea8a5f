/*
 * Describes one daily challenge: its type, the amount needed to finish it and the currency paid
 * for it.
 */
#pragma once

#include "engine/foundation/config/config.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"

namespace Pexora
{
class CConfigDailyChallenge : public VelmoEngine::CConfig<EDailyChallenge>
{
public:
    // CompleteAll counts the other challenges finished today.
    static constexpr int kCompleteAllRequiredAmount = 3;

    EDailyChallengeType type = EDailyChallengeType::None;
    // Has no effect on the CompleteAll record.
    int requiredAmount = 0;
    ECurrency rewardId = ECurrency::HardCurrency;
    int rewardAmount = 10;

    EDailyChallengeType Type() const { return type; }
    int RequiredAmount() const { return GetRequiredAmount(); }
    int GetRequiredAmount() const
    {
        // The id decides, not the type: a CompleteAll record holding 5 still asks for 3, while any
        // other record holding 5 asks for 5.
        return Id() == EDailyChallenge::CompleteAll ? kCompleteAllRequiredAmount : requiredAmount;
    }
    SCurrency Reward() const { return SCurrency{rewardId, rewardAmount}; }
};
}  // namespace Pexora
