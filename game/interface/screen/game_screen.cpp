/*
 * Drives two curtains and the input blocker on behalf of the game. Transition calls pair blocking
 * with the curtain: blocked before it comes, freed once it has gone. Background calls look at the
 * curtain's current movement first and either start it or just wait for it. Init must run first,
 * as it finds the blocker and counters and sets up the curtains.
 */
#include "game/interface/screen/game_screen.h"

#include <utility>

#include "game/interface/screen/game_screen_block.h"
#include "game/interface/screen/game_screen_transition.h"
#include "game/interface/screen/ui_currency.h"
#include "platform/object/object.h"

namespace Pexora
{
namespace
{
void Call(const std::function<void()>& callback)
{
    // Calling an empty std::function throws, so absent callbacks are skipped here.
    if (callback)
        callback();
}
}  // namespace

void CGameScreen::Init(const SGameScreenServices& services)
{
    currencies.clear();
    Object().GetComponentsInChildren(currencies, true);
    for (CUiCurrency* currency : currencies)
        currency->Init(services);
    screenBlock = GetComponentInChildren<CGameScreenBlock>(true);
    if (transition != nullptr)
        transition->Init(services.Camera);
    if (background != nullptr)
        background->Init(services.Camera);
    // Last, because the blocker must have been found for the state to reach it.
    BlockUiInput(false);
}

void CGameScreen::ShowTransition(std::function<void()> onComplete)
{
    BlockUiInput(true);
    if (transition == nullptr)
        return Call(onComplete);
    transition->ShowTransition(std::move(onComplete));
}

void CGameScreen::HideTransition(std::function<void()> onComplete)
{
    auto lifted = [this, onComplete = std::move(onComplete)]
    {
        // Freed before onComplete, so a callback that blocks the interface again is not undone.
        BlockUiInput(false);
        Call(onComplete);
    };
    if (transition == nullptr)
        return lifted();
    transition->HideTransition(std::move(lifted));
}

void CGameScreen::ShowBackground(EBattleResult result, std::function<void()> onComplete)
{
    if (background == nullptr)
    {
        backgroundResult = result;
        return Call(onComplete);
    }
    // A background on its way out does not count as there and is brought back in.
    const bool arrivingOrThere =
        background->IsActive() && background->Movement() != CGameScreenTransition::EMovement::Out;
    // The first result and color stay: a background shown for Victory keeps them when Draw is
    // asked for.
    if (arrivingOrThere)
        return background->WhenMovementEnds(std::move(onComplete));
    backgroundResult = result;
    background->ShowTransition(std::move(onComplete));
    background->SetColor(result);
}

void CGameScreen::HideBackground(std::function<void()> onComplete)
{
    if (background == nullptr)
        return Call(onComplete);
    const bool leavingOrGone =
        !background->IsActive() || background->Movement() == CGameScreenTransition::EMovement::Out;
    if (leavingOrGone)
        return background->WhenMovementEnds(std::move(onComplete));
    background->HideTransition(std::move(onComplete));
}

void CGameScreen::ShowLoading(EBattleResult result, std::function<void()> loadingAction,
                              std::function<void()> onComplete)
{
    if (transition == nullptr)
    {
        Call(loadingAction);
        return Call(onComplete);
    }
    transition->ShowLoading(std::move(loadingAction), std::move(onComplete));
    transition->SetColor(result);
}

void CGameScreen::BlockUiInput(bool state)
{
    // Recorded even without a blocker object, so IsUiInputBlocked still answers.
    uiInputBlocked = state;
    if (screenBlock != nullptr)
        screenBlock->SetState(state);
}

bool CGameScreen::IsProcessing() const
{
    return (transition != nullptr && transition->IsMoving()) ||
           (background != nullptr && background->IsMoving());
}

bool CGameScreen::IsCovered() const
{
    // Active spans the movements too, so this is true from the start of showing to the end of
    // hiding.
    return transition != nullptr && transition->IsActive();
}

bool CGameScreen::IsBackgroundShown() const
{
    return background != nullptr && background->IsActive();
}
}  // namespace Pexora
