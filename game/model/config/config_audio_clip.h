#pragma once

#include "engine/foundation/audio/audio_clip_config.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
// The sound record of one EAudio id.
class CConfigAudioClip : public VelmoEngine::CConfigAudioClipBase<EAudio>
{
};
}  // namespace Pexora
