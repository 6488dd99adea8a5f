#pragma once

#include <glm/vec2.hpp>

namespace Pexora
{
class CArena;
class CAutoplayDrawer;
class CAutoplayFinger;
class CAutoplayScreen;
class CEconomyController;
class CPlayerDataManager;

// The scripted player's round on the open arena menu, one press or drag at a time: after a defeat it
// first walks home to the world map once the Home button is unlocked; it buys rank-1 ants while its
// coins and the board allow (the cheaper of the buy buttons shown), drags equal units onto each other
// until nothing merges, then once a round fetches a unit from the drawer onto its equal on the board
// and, with the board full, stores its weakest unit in the drawer, and at last presses Fight.
class CAutoplayRound
{
public:
    CAutoplayRound(CAutoplayScreen& screen, CAutoplayFinger& finger, const CAutoplayDrawer& drawer,
                   const CEconomyController& economy, const CPlayerDataManager& playerData)
        : screen(screen), finger(finger), drawer(drawer), economy(economy), playerData(playerData)
    {
    }

    // Presses the round's next thing; true when that was Fight.
    bool Play(const CArena& arena);
    void GoHomeNext() { goHome = true; }

private:
    bool TryGoHome();
    bool TryBuy(const CArena& arena);
    bool TryMerge(const CArena& arena);
    // Opens the drawer for its moves of the round, makes them and shuts it again.
    bool TryUseDrawer(const CArena& arena);
    // The board stands still on the screen since the last look: the camera has stopped moving.
    bool IsBoardSteady(const CArena& arena);

    CAutoplayScreen& screen;
    CAutoplayFinger& finger;
    const CAutoplayDrawer& drawer;
    const CEconomyController& economy;
    const CPlayerDataManager& playerData;
    bool goHome = false;
    bool fetched = false;  // this round
    bool stored = false;   // this round
    glm::vec2 lastBoardPoint{-1.0f};
};
}  // namespace Pexora
