/*
 * Fetches a sound's record from the resources' audio table for the audio controller.
 */
#include "game/model/audio_controller.h"

#include "game/model/resources.h"

namespace Pexora
{
const CConfigAudioClip* CAudioController::GetAudioClip(EAudio sound) const
{
    return m_resources.AudioClips().GetConfig(sound, true);
}
}  // namespace Pexora
