#include "game/battle/unit_sound.h"

#include "engine/foundation/audio_source_handler.h"
#include "game/battle/arena_services.h"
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
    VelmoEngine::IAudioSourceHandler* fading = source;
    source = nullptr;
    fading->FadeOut(kFadeOutSeconds, 0.0f, [fading] { fading->StopPlaying(); });
}
}  // namespace Pexora
