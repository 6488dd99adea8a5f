#pragma once

#include <cstdint>

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "platform/routines/routine.h"

namespace Pexora
{
class CMenuTreasureHuntPoolHandler;
class COnClickActionButton;
struct SMenuManagerContext;

// The daily chain of treasure carts: only the next cart can be claimed, some free and some for a rewarded
// ad. The chain starts again at every local midnight; while the menu lives it closes itself then.
class CMenuTreasureHunt final : public CMenuPexora
{
public:
    // Designer data.
    COnClickActionButton* exitButton = nullptr;

    int GetMenuId() const override { return ToInt(EMenuId::TreasureHunt); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    // A chain claimed on an earlier day starts again.
    void TryResetRewards();
    CMenuTreasureHuntPoolHandler* PoolHandler() const { return poolHandler; }

protected:
    void MenuOpenStart() override;

private:
    void ScheduleNextReset();
    Platform::CRoutine ResetAtMidnight(int64_t day);
    void OnExitButtonClick();

    const SMenuManagerContext* context = nullptr;
    CMenuTreasureHuntPoolHandler* poolHandler = nullptr;
    Platform::CRoutineHandle timer;
};
}  // namespace Pexora
