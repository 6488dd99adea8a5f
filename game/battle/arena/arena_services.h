#pragma once

#include <cstdint>

#include "game/model/config/config_ids.h"

namespace Pexora
{
class CEconomyController;
class CPlayerDataManager;
class CResources;

// What the battle arena asks of the game-wide controllers that the two root singletons own: the
// config tables, the player data, the economy, sounds and the camera shake. The arena game system hands
// one over when it sets the arena up; tests pass a fake.
class IArenaServices
{
public:
    virtual ~IArenaServices() = default;

    virtual const CResources& Resources() const = 0;
    virtual CPlayerDataManager& PlayerData() = 0;
    virtual const CEconomyController& Economy() const = 0;

    // A one-shot sound effect.
    virtual void PlaySound(EAudio sound) = 0;
    // A looping sound; the answer names it for FadeOutLoop, 0 when nothing plays.
    virtual uint32_t PlayLoop(EAudio sound) = 0;
    // Fades a loop out over the seconds and stops it when the fade ends.
    virtual void FadeOutLoop(uint32_t loop, float seconds) = 0;

    // Camera shake noise of that intensity.
    virtual void AddCameraNoise(float intensity) = 0;
};
}  // namespace Pexora
