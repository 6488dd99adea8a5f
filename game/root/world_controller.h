#pragma once

#include "game/model/config/config_ids.h"
#include "game/model/systems/game_system.h"

namespace VelmoEngine
{
class IAudioSourceHandler;
}

namespace Pexora
{
class CWorld;

// The world map's game system.
class CWorldController : public CGameSystem
{
public:
    static constexpr float kMusicFadeInSeconds = 1.0f;
    static constexpr float kMusicFadeOutSeconds = 0.5f;

    EGameSystemType Type() const override { return EGameSystemType::World; }
    void Init() override;
    void Enable() override;
    void Disable() override;

    CWorld* World() const { return world; }
    // The arena of the player's level, Garden before any qualifies.
    EArena GetCurrentArena() const;

private:
    CWorld* world = nullptr;
    VelmoEngine::IAudioSourceHandler* ambientHandler = nullptr;
};
}  // namespace Pexora
