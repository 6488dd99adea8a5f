#pragma once

#include "engine/foundation/audio/audio_source_handler.h"

namespace VelmoEngine
{
// The handle of a refused sound: stopping does nothing and fades complete at once. Its stop event
// is raised by the audio controller on the next frame.
class CEmptyAudioSourceHandler final : public IAudioSourceHandler
{
public:
    void StopPlaying() override {}
    void FadeIn(float duration, float targetVolume, std::function<void()> onComplete) override;
    void FadeOut(float duration, float targetVolume, std::function<void()> onComplete) override;
    CEvent<IAudioSourceHandler*>& OnStoppedPlaying() override { return m_onStoppedPlaying; }

private:
    CEvent<IAudioSourceHandler*> m_onStoppedPlaying;
};
}  // namespace VelmoEngine
