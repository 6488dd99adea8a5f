#include "game/battle/arena_sound.h"

#include "game/battle/arena_services.h"
#include "game/battle/sound_loop.h"
#include "game/model/resources.h"

namespace Pexora
{
void CArenaSound::PlaySound(EArena arena)
{
    Release();
    const CConfigArena* config = services->Resources().Arenas().GetConfig(arena, false);
    if (config != nullptr)
        source = &services->PlayLoop(config->AmbientAudio());
}

void CArenaSound::Release()
{
    if (source == nullptr)
        return;
    FadeOutAndStop(*source, kFadeOutSeconds);
    source = nullptr;
}
}  // namespace Pexora
