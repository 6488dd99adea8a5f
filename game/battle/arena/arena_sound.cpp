/*
 * Keeps at most one ambient loop per object: starting an arena's sound first releases the old
 * loop, and a source of 0 means there is nothing to fade.
 */
#include "game/battle/arena/arena_sound.h"

#include "game/battle/arena/arena_services.h"
#include "game/model/config/resources.h"

namespace Pexora
{
void CArenaSound::PlaySound(EArena arena)
{
    Release();
    const CConfigArena* config = services->Resources().Arenas().GetConfig(arena, false);
    if (config != nullptr)
        source = services->PlayLoop(config->AmbientAudio());
}

void CArenaSound::Release()
{
    if (source == 0)
        return;
    services->FadeOutLoop(source, kFadeOutSeconds);
    source = 0;
}
}  // namespace Pexora
