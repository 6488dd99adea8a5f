/*
 * Gives the arena a single interface to the two roots, which are held by reference and so have to
 * outlive it.
 */
#pragma once

#include <cstdint>
#include <unordered_map>

#include "game/battle/arena/arena_services.h"

namespace VelmoEngine
{
class IAudioSourceHandler;
}

namespace Pexora
{
class CBaseGame;
class CGameController;

// The arena's view of the two roots: tables, player data, economy, sound and camera shake.
class CGameArenaServices final : public IArenaServices
{
public:
    CGameArenaServices(CBaseGame& baseGame, CGameController& gameController)
        : baseGame(baseGame), gameController(gameController)
    {
    }

    const CResources& Resources() const override;
    CPlayerDataManager& PlayerData() override;
    const CEconomyController& Economy() const override;
    void PlaySound(EAudio sound) override;
    uint32_t PlayLoop(EAudio sound) override;
    void FadeOutLoop(uint32_t loop, float seconds) override;
    void AddCameraNoise(float intensity) override;

private:
    CBaseGame& baseGame;
    CGameController& gameController;
    // Loops started and not yet asked to fade, by the id PlayLoop returned.
    std::unordered_map<uint32_t, VelmoEngine::IAudioSourceHandler*> loops;
    // Counts up from 1: the first loop gets 1, the second 2, and fading one does not free its
    // number for reuse.
    uint32_t nextLoop = 1;
};
}  // namespace Pexora
