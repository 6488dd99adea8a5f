#pragma once

#include "game/interface/menu_pexora.h"

namespace Platform
{
class CTransform;
}

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Pexora
{
class CMenuRateUsButton;
class CUiNumber;
struct SMenuManagerContext;

// Asks the player to rate the game in the store and pays a reward once the player comes back from the
// store page after the config's minimum time away.
class CMenuRateUs final : public CMenuPexora
{
public:
    static constexpr int kCrystalsImage = 0;
    static constexpr int kOtherCurrencyImage = 1;
    static constexpr double kCloseDelaySeconds = 1.0;

    // Designer data, bound from the layout.
    Platform::CTransform* particleSource = nullptr;
    CUiNumber* labelReward = nullptr;
    VelmoEngine::CMultiImageBase* rewardImage = nullptr;
    CMenuRateUsButton* rateUsButton = nullptr;

    int GetMenuId() const override;
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    const SMenuManagerContext* Context() const;
    // Back from the store page: pays once when the player was away long enough and has not been paid.
    // True when it paid.
    bool TryPayReward(int64_t secondsAway);

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;

private:
    void SetReward();
};
}  // namespace Pexora
