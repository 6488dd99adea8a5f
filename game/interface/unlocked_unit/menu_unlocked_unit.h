#pragma once

#include <vector>

#include "engine/presentation/widgets/ui_image.h"
#include "game/interface/menu_pexora.h"
#include "game/model/config/config_ids.h"

namespace Platform
{
class CTransform;
}

namespace VelmoEngine
{
class CTweener;
}

namespace Pexora
{
class CPlayerDataManager;
class CUiStatistic;
class CUiTier;
class IMenuUnlockedUnitComponent;
struct SMenuManagerContext;

// The popup for a unit kind a merge made for the first time: its picture, rank, attack and health and
// how much they grew, with a one-off reward paid after a rewarded ad.
class CMenuUnlockedUnit final : public CMenuPexora
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiImage icon;
    Platform::CTransform* particleSource = nullptr;  // where the reward flies from
    std::vector<VelmoEngine::CTweener*> tweens;      // played while open
    CUiTier* tier = nullptr;
    std::vector<CUiStatistic*> statistics;

    int GetMenuId() const override;
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    // On each opening, and again for a newer kind while open.
    void InitData(EUnit unit);
    // The Claim button: the reward after a finished ad, then the popup closes.
    void ClaimReward();

    EUnit Unit() const { return unit; }
    bool IsProcessing() const { return isProcessing; }
    const SMenuManagerContext* Services() const;

protected:
    void MenuOpenEnd() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;

private:
    std::vector<IMenuUnlockedUnitComponent*> components;
    EUnit unit = EUnit::None;
    bool isProcessing = false;
};
}  // namespace Pexora
