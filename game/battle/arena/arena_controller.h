#pragma once

#include "game/model/systems/game_system.h"

namespace Pexora
{
class CArena;

// The arena's game system: sets the arena up when its scene loads, starts a round each time the arena
// is switched to, and puts the units away when it is left.
class CArenaController : public CGameSystem
{
public:
    EGameSystemType Type() const override { return EGameSystemType::Arena; }
    void Init() override;
    void Enable() override;
    void Disable() override;

    CArena* Arena() const { return arena; }

private:
    CArena* arena = nullptr;
};
}  // namespace Pexora
