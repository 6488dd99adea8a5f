#pragma once

#include <type_traits>

#include "engine/foundation/audio/audio_clip_config.h"
#include "engine/foundation/audio/audio_controller_core.h"
#include "engine/foundation/audio/audio_empty_source_handler.h"

namespace VelmoEngine
{
// The audio controller over the game's sound ids: plays sounds on pooled sources, routed to the
// music or the effects group. The game supplies the config of each sound. Main thread only.
template <typename TEnum, typename TConfig>
class CAudioControllerBase : public CAudioControllerCore
{
    static_assert(std::is_enum_v<TEnum>);
    static_assert(std::is_base_of_v<CConfigAudioClipBase<TEnum>, TConfig>);

public:
    // The game's "no duration": the clip plays at its own length.
    static constexpr float kNoOverrideDuration = -1.0f;

    // The config of a sound id, or null.
    virtual const TConfig* GetAudioClip(TEnum sound) const = 0;

    // A positive overrideDuration [Units: s] stretches the clip to last that long. A refused
    // sound (unknown, muted, too soon again) answers the shared empty handle.
    IAudioSourceHandler& PlayClip(TEnum sound, bool loop = false,
                                  float overrideDuration = kNoOverrideDuration)
    {
        return Answer(
            PlaySound(GetAudioClip(sound), static_cast<int>(sound), nullptr, loop, overrideDuration));
    }
    // Plays from the parent's position, following it until the sound ends.
    IAudioSourceHandler& PlayClip3D(TEnum sound, Platform::CObject& parent, bool loop = false,
                                    float overrideDuration = kNoOverrideDuration)
    {
        return Answer(
            PlaySound(GetAudioClip(sound), static_cast<int>(sound), &parent, loop, overrideDuration));
    }

    bool CanBePlayed(const TConfig& config)
    {
        return CAudioControllerCore::CanBePlayed(static_cast<int>(config.Id()), config.exclusiveTimeWindow);
    }
    // Whether a sound that is not an effect is playing under that id; effects are not tracked.
    bool IsPlaying(TEnum sound) const { return CAudioControllerCore::IsPlaying(static_cast<int>(sound)); }

    static IAudioSourceHandler& DummyHandler() { return dummyHandler; }

protected:
    void OnTeardown() override
    {
        CAudioControllerCore::OnTeardown();
        dummyHandler.OnStoppedPlaying().RemoveAllListeners();
    }

    // A refused sound's stop is heard on the frame after the refusal, once.
    void Tick() override
    {
        CEvent<IAudioSourceHandler*>& stopped = dummyHandler.OnStoppedPlaying();
        stopped.Invoke(&dummyHandler);
        stopped.RemoveAllListeners();
    }

private:
    static IAudioSourceHandler& Answer(IAudioSourceHandler* played)
    {
        return played != nullptr ? *played : dummyHandler;
    }

    static inline CEmptyAudioSourceHandler dummyHandler;
};
}  // namespace VelmoEngine
