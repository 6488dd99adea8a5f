#pragma once

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
class CConfigDailyReward;
class CMenuDailyRewards;
class CUiCoins;
class CUiUnit;

// What a day holds, as the highlight and the day tiles show it: a unit card or an amount of a currency.
struct SMenuDailyRewardsValue
{
    // Designer data.
    CUiCoins* currency = nullptr;
    Platform::CCanvasGroup* currencyCg = nullptr;
    CUiUnit* unit = nullptr;
    Platform::CCanvasGroup* unitCg = nullptr;

    void Init(const CMenuDailyRewards& menu) const;
    void Repaint(const CMenuDailyRewards& menu, const CConfigDailyReward& config) const;
};
}  // namespace Pexora
