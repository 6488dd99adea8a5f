#pragma once

#include "game/battle/arena_services.h"

namespace Pexora
{
// The arena's services in the running game: the tables and sounds of CBaseGame, the player data,
// economy and camera shake of CGameController. Both roots must exist while the arena runs.
class CArenaGameServices final : public IArenaServices
{
public:
    const CResources& Resources() const override;
    CPlayerDataManager& PlayerData() override;
    const CEconomyController& Economy() const override;
    void PlaySound(EAudio sound) override;
    VelmoEngine::IAudioSourceHandler& PlayLoop(EAudio sound) override;
    void AddCameraNoise(float intensity) override;
};
}  // namespace Pexora
