/*
 * Starts and fades out one looping sound for a unit, with a source of 0 standing for no loop to
 * fade.
 */
#include "game/battle/units/unit_sound.h"

#include "game/battle/arena/arena_services.h"
#include "game/battle/units/unit_base.h"

namespace Pexora
{
void CUnitSound::PlaySound()
{
    Release();
    if (unit.Config().SoundAmbient() != EAudio::None)
        source = unit.Services().PlayLoop(unit.Config().SoundAmbient());
}

void CUnitSound::Release()
{
    if (source == 0)
        return;
    unit.Services().FadeOutLoop(source, kFadeOutSeconds);
    source = 0;
}
}  // namespace Pexora
