/*
 * Holds at most one ambient loop: PlaySound releases the current one before looking up the next,
 * and a Release with nothing playing does nothing.
 */
#include "game/battle/arena_sound.h"

#include "game/battle/arena_services.h"
#include "game/model/resources.h"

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
