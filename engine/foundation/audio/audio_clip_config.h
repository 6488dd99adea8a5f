#pragma once

#include "engine/foundation/audio/audio_clip_settings.h"
#include "engine/foundation/config/config.h"

namespace VelmoEngine
{
// The config record of one sound, keyed by the game's sound-id enumeration.
template <typename TEnum>
class CConfigAudioClipBase : public CConfig<TEnum>, public CAudioClipSettings
{
};
}  // namespace VelmoEngine
