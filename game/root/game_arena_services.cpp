/*
 * Answers the arena's requests by passing them on to the base game or the game controller when
 * they arrive. Looping sounds are the one part with state of its own: PlayLoop files the handler
 * under a number, and FadeOutLoop trades that number back for the handler.
 */
#include "game/root/game_arena_services.h"

#include "engine/foundation/audio/audio_source_handler.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/camera/camera_shake.h"
#include "game/root/base_game.h"
#include "game/root/game_controller.h"

namespace Pexora
{
const CResources& CGameArenaServices::Resources() const
{
    return *baseGame.Resources();
}

CPlayerDataManager& CGameArenaServices::PlayerData()
{
    return *gameController.PlayerDataManager();
}

const CEconomyController& CGameArenaServices::Economy() const
{
    return *gameController.EconomyController();
}

void CGameArenaServices::PlaySound(EAudio sound)
{
    baseGame.AudioController()->PlayClip(sound);
}

uint32_t CGameArenaServices::PlayLoop(EAudio sound)
{
    VelmoEngine::IAudioSourceHandler& handler = baseGame.AudioController()->PlayClip(sound, true);
    const uint32_t id = nextLoop++;
    loops[id] = &handler;
    return id;
}

void CGameArenaServices::FadeOutLoop(uint32_t loop, float seconds)
{
    // An unknown id, or one already faded, is ignored. The entry is erased before the fade starts,
    // so a second request for the same id finds nothing.
    auto it = loops.find(loop);
    if (it == loops.end())
        return;
    VelmoEngine::IAudioSourceHandler* handler = it->second;
    loops.erase(it);
    handler->FadeOut(seconds, 0.0f, [handler] { handler->StopPlaying(); });
}

void CGameArenaServices::AddCameraNoise(float intensity)
{
    if (CCameraShake* shake = gameController.CameraController()->Shake())
        shake->AddNoise(intensity);
}
}  // namespace Pexora
