#pragma once

#include "engine/foundation/audio/audio_controller_base.h"
#include "game/model/audio/sound_player.h"
#include "game/model/config/config_audio_clip.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
class CResources;

// The game's audio controller: the engine's controller over EAudio, each sound's record taken from the
// audio table.
class CAudioController : public VelmoEngine::CAudioControllerBase<EAudio, CConfigAudioClip>,
                         public ISoundPlayer
{
public:
    explicit CAudioController(const CResources& resources) : m_resources(resources) {}

    // Null, logged by the table, for a sound without a record.
    const CConfigAudioClip* GetAudioClip(EAudio sound) const override;
    // Plays the sound once at its own length.
    void Play(EAudio sound) override { PlayClip(sound); }

private:
    const CResources& m_resources;
};
}  // namespace Pexora
