#pragma once

#include <cstdint>

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_init_data.h"
#include "game/interface/menu_pexora.h"
#include "game/interface/offline_earnings_menu.h"
#include "game/model/config/currency.h"

namespace Platform
{
class CCanvasGroup;
class CSlider;
class CTransform;
}  // namespace Platform

namespace Pexora
{
class COnClickActionButton;
class CUiNumber;
struct SMenuManagerContext;

// The coins collected while the player was away, up to four hours' worth: take them, or five times
// them after a rewarded ad. Collecting starts the offline clock again; a tap outside the panel (from 3 s
// after the opening) closes it and leaves them.
class CMenuOfflineEarnings final : public CMenuPexora, public IOfflineEarningsMenu, public IMenuInitData
{
public:
    static constexpr int64_t kTapGuardSeconds = 3;

    // Designer data. The block covers the buttons during the first WaitingDuration seconds.
    Platform::CTransform* particleSource = nullptr;
    Platform::CCanvasGroup* blockCg = nullptr;
    VelmoEngine::CUiText blockLabel;
    Platform::CCanvasGroup* processingCg = nullptr;
    Platform::CCanvasGroup* maxCg = nullptr;
    VelmoEngine::CUiText labelTime;
    Platform::CSlider* slider = nullptr;
    VelmoEngine::CUiText labelMaxTime;
    CUiNumber* labelReward = nullptr;
    COnClickActionButton* adButton = nullptr;
    VelmoEngine::CUiText adLabel;
    COnClickActionButton* claimButton = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::OfflineEarnings); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    void InitData() override;

    int64_t OpenTime() const override { return openTime; }
    EOfflineEarningsState GetOfflineEarningsState() const override;

    void ClaimReward(bool ad);
    const SCurrency& OfflineReward() const { return offlineReward; }
    float Progress() const { return progress; }
    bool IsProcessing() const { return isProcessing; }
    bool IsBlocked() const { return Elapsed() < COfflineEarnings::WaitingDuration; }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void Tick() override;

private:
    int64_t Elapsed() const;
    void UpdateReward();
    void Repaint(int64_t elapsed);
    void ProcessAd();
    void AddReward(bool ad);

    const SMenuManagerContext* context = nullptr;
    bool isOpen = false;
    bool isProcessing = false;
    int64_t openTime = 0;
    int64_t refreshTime = 0;
    float progress = 0.0f;
    SCurrency offlineReward;
};
}  // namespace Pexora
