/*
 * Supplies the engine's audio controller with sound records from the resources' audio table.
 */
#include "game/model/audio/audio_controller.h"

#include "game/model/config/resources.h"

namespace Pexora
{
const CConfigAudioClip* CAudioController::GetAudioClip(EAudio sound) const
{
    return m_resources.AudioClips().GetConfig(sound, true);
}
}  // namespace Pexora
