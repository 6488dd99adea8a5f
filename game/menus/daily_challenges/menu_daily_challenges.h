/*
 * Declares the daily challenges menu, which owns the pool of rows and the countdown routine. The
 * open and close hooks start and stop the countdown, and the rows reach the shared context through
 * this menu.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/pools/simple_pool.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "platform/routines/routine.h"

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CMenuDailyChallengesTemplate;
struct SMenuManagerContext;

// Today's four daily challenges as rows, with the countdown to the next set.
class CMenuDailyChallenges final : public CMenuPexora
{
public:
    // Designer data: the row's object template and where the rows go.
    std::string rowTemplate;
    Platform::CObject* rowsParent = nullptr;
    VelmoEngine::CUiText newChallengesInText;

    int GetMenuId() const override { return ToInt(EMenuId::DailyChallenge); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    void Repaint();
    const std::vector<CMenuDailyChallengesTemplate*>& Templates() const { return templates; }
    const SMenuManagerContext* Context() const { return context; }
    bool IsTimerRunning() const { return timerCoroutine.Valid(); }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void UnregisterEvents() override;

private:
    void OnChallengesReset();
    void SetTimer();
    void StopTimer();
    Platform::CRoutine Countdown();
    void StopListening();

    // Points into the menu manager and isn't owned; stays null if Init gets a manager of another
    // type.
    const SMenuManagerContext* context = nullptr;
    std::unique_ptr<VelmoEngine::CSimplePool<CMenuDailyChallengesTemplate>> pool;
    // Non-owning pointers to the objects taken from the pool, in the order in which challenges are
    // assigned to them.
    std::vector<CMenuDailyChallengesTemplate*> templates;
    Platform::CRoutineHandle timerCoroutine;
    // The seconds last written to the text; -1 means nothing has been written since the countdown
    // started.
    int64_t shownSeconds = -1;
};
}  // namespace Pexora
