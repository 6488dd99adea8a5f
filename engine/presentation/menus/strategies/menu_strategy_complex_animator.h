#pragma once

#include <string>

#include "engine/presentation/menus/strategies/menu_strategy_with_animator.h"

namespace VelmoEngine
{
// Plays the menu animator's opening state to open the menu and its closing state to close it. A
// transition that interrupts the other starts from the mirrored point, so the menu does not jump.
class CMenuStrategyComplexAnimator final : public CMenuStrategyWithAnimator
{
public:
    std::string OpeningStateName = "Opening";
    std::string ClosingStateName = "Closing";

    std::unique_ptr<CMenuStrategyBase> Clone() const override
    {
        return std::make_unique<CMenuStrategyComplexAnimator>(*this);
    }

    bool IsOpened() const override;
    bool IsClosed() const override;
    void OnStartOpening(CMenuBase& pMenu) override;
    void OnStopOpening(CMenuBase& pMenu) override;
    void OnStartClosing(CMenuBase& pMenu) override;
    void OnStopClosing(CMenuBase& pMenu) override;
    void OpenRaw(CMenuBase& pMenu) override;

private:
    void HashStateNames();
    // Plays the state from 1 minus the other state's normalised time when that one is playing,
    // else from its start.
    void PlayMirrored(CMenuBase& menu, int stateHash, const std::string& stateName, int otherStateHash);
    bool HasFinished(int stateHash) const;

    int openingStateHash = 0;
    int closingStateHash = 0;
};
}  // namespace VelmoEngine
