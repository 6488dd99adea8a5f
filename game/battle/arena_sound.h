#pragma once

#include "game/model/config_ids.h"

namespace VelmoEngine
{
class IAudioSourceHandler;
}

namespace Pexora
{
class CResourceManagerArena;
class IArenaServices;

// The looping ambience of the generated arena.
class CArenaSound
{
public:
    static constexpr float kFadeOutSeconds = 1.0f;

    void Init(IArenaServices& arenaServices) { services = &arenaServices; }
    // The old ambience fades out; the arena's own starts looping when it has a config.
    void PlaySound(EArena arena);
    // Fades the playing ambience out over a second and forgets it at once.
    void Release();

    bool IsPlaying() const { return source != nullptr; }

private:
    IArenaServices* services = nullptr;
    VelmoEngine::IAudioSourceHandler* source = nullptr;  // the playing loop
};
}  // namespace Pexora
