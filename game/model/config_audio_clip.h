#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/foundation/config.h"
#include "game/model/config_field_enums.h"
#include "game/model/config_ids.h"

namespace Pexora
{
// A designer min-max pair; stands in for the engine's ranged value until the audio controller brings it.
struct SFloatRange
{
    float minValue = 1.0f;
    float maxValue = 1.0f;
};

// The sound record of one EAudio id. Its fields are the engine audio record's; once the engine's
// CConfigAudioClipBase<EAudio> exists this class derives from it and keeps no fields of its own.
class CConfigAudioClip : public VelmoEngine::CConfig<EAudio>
{
public:
    EAudioType audioClipType = EAudioType::None;
    std::vector<std::string> clips;  // clip names under resources/Audio/
    SFloatRange volume;
    SFloatRange pitch;
    // Seconds in which the sound is not repeated; NaN means no window.
    float exclusiveTimeWindow = std::numeric_limits<float>::quiet_NaN();

    std::vector<std::string> Clips() const { return clips; }
};
}  // namespace Pexora
