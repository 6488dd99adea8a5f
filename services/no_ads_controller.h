#pragma once

#include "game/model/config/config_ids.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CAdsManagerPexora;
class CPlayerDataManager;

// Turns ads off for good once the player owns the no-ads reward, at start-up and when it is
// claimed during the run.
class CNoAdsController final : public Platform::CComponent
{
public:
    // The player data must outlive this component.
    void Init(CPlayerDataManager& playerDataManager, CAdsManagerPexora& adsManager);

protected:
    void OnTeardown() override;

private:
    void OnRewardChange(EReward reward);

    CPlayerDataManager* playerDataManager = nullptr;
    Platform::CHandle<CAdsManagerPexora> adsManager;
    bool listening = false;
};
}  // namespace Pexora
