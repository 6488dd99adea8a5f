/*
 * Forwards the arena's service calls to the two game singletons, looking them up again on each
 * call so that no pointer is cached here. The lookups are dereferenced unchecked, so both roots
 * and the managers they hand out must exist before the first call.
 */
#include "game/battle/arena_game_services.h"

#include "game/model/audio_controller.h"
#include "game/model/base_game.h"
#include "game/model/camera_controller.h"
#include "game/model/camera_shake.h"
#include "game/model/game_controller.h"

namespace Pexora
{
const CResources& CArenaGameServices::Resources() const
{
    return *CBaseGame::Instance()->Resources();
}

CPlayerDataManager& CArenaGameServices::PlayerData()
{
    return *CGameController::Instance()->PlayerDataManager();
}

const CEconomyController& CArenaGameServices::Economy() const
{
    return *CGameController::Instance()->EconomyController();
}

void CArenaGameServices::PlaySound(EAudio sound)
{
    CBaseGame::Instance()->AudioController()->PlayClip(sound);
}

VelmoEngine::IAudioSourceHandler& CArenaGameServices::PlayLoop(EAudio sound)
{
    return CBaseGame::Instance()->AudioController()->PlayClip(sound, true);
}

// Noise asked for while the camera has no shake is dropped, not kept for later.
void CArenaGameServices::AddCameraNoise(float intensity)
{
    if (CCameraShake* shake = CGameController::Instance()->CameraController()->Shake())
        shake->AddNoise(intensity);
}
}  // namespace Pexora
