#pragma once

#include <cstdint>

#include "game/model/config/config_ids.h"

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

    bool IsPlaying() const { return source != 0; }

private:
    IArenaServices* services = nullptr;
    uint32_t source = 0;  // the playing loop, 0 for none
};
}  // namespace Pexora
