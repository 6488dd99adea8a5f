#pragma once

#include "tests/game/battle/battle_arena.h"

namespace Pexora
{
class CUiFloatingHealthManager;
class CUiFloatingNumberManager;
class CUiFloatingTierManager;
}  // namespace Pexora

namespace PexoraTest
{
// The shipped unit overlays (health bars, damage numbers, tier badges) over a battle arena, seen by a
// camera at the battle view, shared by the overlay tests and the benchmarks.
class CArenaOverlaysRig
{
public:
    // Loads the floating layouts once for the binary; false (logged) when one is bad.
    static bool LoadLayouts();

    // Sets the battle up to build the overlays and look through the camera; call before its Build.
    explicit CArenaOverlaysRig(CBattleArena& battle);

    Pexora::CUiFloatingHealthManager* Health() const;
    Pexora::CUiFloatingNumberManager* Numbers() const;
    Pexora::CUiFloatingTierManager* Tiers() const;
    Pexora::CCameraController& Camera() const { return *camera; }

private:
    CBattleArena& battle;
    Pexora::CCameraController* camera = nullptr;
};
}  // namespace PexoraTest
