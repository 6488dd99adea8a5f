/*
 * Holds at most one ambient loop per unit: starting one first lets go of the old, and a kind
 * configured with None stays silent.
 */
#include "game/battle/unit_sound.h"

#include "game/battle/arena_services.h"
#include "game/battle/sound_loop.h"
#include "game/battle/unit_base.h"

namespace Pexora
{
void CUnitSound::PlaySound()
{
    Release();
    if (unit.Config().SoundAmbient() != EAudio::None)
        source = &unit.Services().PlayLoop(unit.Config().SoundAmbient());
}

void CUnitSound::Release()
{
    if (source == nullptr)
        return;
    FadeOutAndStop(*source, kFadeOutSeconds);
    source = nullptr;
}
}  // namespace Pexora
