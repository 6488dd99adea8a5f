#pragma once

#include <functional>
#include <string>

#include "engine/foundation/audio/audio_source_handler.h"
#include "engine/foundation/audio/audio_type.h"
#include "platform/audio/audio_source.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CObject;
}

namespace VelmoEngine
{
class CAudioSourcePool;
class CTimer;

// A pooled audio source and the handle of the sound playing on it. It is in use while its source
// has a clip; a free one has no clip and its source is disabled.
class CAudioSourceWrapper : public Platform::CComponent, public IAudioSourceHandler
{
public:
    using CleanupCallback = std::function<void(CAudioSourceWrapper&)>;

    // Distance settings a 3D sound returns to when it is cleaned up.
    static constexpr float kDefaultMinDistance = 1.0f;    // [Units: wu]
    static constexpr float kDefaultMaxDistance = 500.0f;  // [Units: wu]

    void StopPlaying() override;
    void FadeIn(float duration, float targetVolume, std::function<void()> onComplete) override;
    void FadeOut(float duration, float targetVolume, std::function<void()> onComplete) override;
    CEvent<IAudioSourceHandler*>& OnStoppedPlaying() override { return m_onStoppedPlaying; }
    // Stop-all listeners: each stops only a sound of its own kind.
    virtual void StopWhilePlayingMusic();
    virtual void StopWhilePlayingSfx();

    // Null once the source has been destroyed from outside.
    Platform::CAudioSource* Source() const { return m_source.Get(); }
    EAudioType CurrentlyPlaying() const { return m_currentlyPlaying; }
    void SetCurrentlyPlaying(EAudioType type) { m_currentlyPlaying = type; }
    float CurrentMaxRecommendedVolume() const { return m_currentMaxRecommendedVolume; }
    bool IsInUse() const;
    bool IsIn3DMode() const;

    // Plays from the parent's position, following it.
    void Set3DMode(Platform::CObject& parent, int soundId);
    // 3D mode only: follows another parent keeping its place, or returns to the pool without one.
    void SetParentTransform(Platform::CObject* parent);
    // 3D mode only; each answers the wrapper for chaining.
    CAudioSourceWrapper& SetMinDistance(float distance);
    CAudioSourceWrapper& SetMaxDistance(float distance);
    CAudioSourceWrapper& SetRolloff(Platform::EAudioRolloff mode);
    void SetName(std::string name);
    // Remembers the volume the sound started with.
    void SetMaxRecommendedVolume();
    // Frees the wrapper once the clip has played: after duration seconds of real time when it is
    // positive, else after the clip's length at its pitch. Loops wait for a stop. onComplete runs
    // once when this sound is cleaned up, however that comes.
    void CleanupAfterClipEnds(float duration, CleanupCallback onComplete);

protected:
    void OnTeardown() override;

private:
    friend class CAudioSourcePool;

    // Called by the pool right after the wrapper is made.
    void Bind(const CAudioSourcePool& pool, Platform::CAudioSource& source);
    // The pool's owner is going away and must not be called back.
    void ClearCleanupCallback() { m_onCleanupComplete = nullptr; }

    void Cleanup(bool fromEndOfClipTimer);
    void Reset3DMode();
    void StopFades();
    void StopEndOfClipTimer();
    void OnClipEnded();
    Platform::CRoutine FadeInRoutine(float duration, float target, std::function<void()> onComplete);
    Platform::CRoutine FadeOutRoutine(float duration, float target, std::function<void()> onComplete);

    Platform::CHandle<Platform::CAudioSource> m_source;
    EAudioType m_currentlyPlaying = EAudioType::None;
    float m_currentMaxRecommendedVolume = 0.0f;
    CEvent<IAudioSourceHandler*> m_onStoppedPlaying;
    std::string m_defaultObjectName;
    // Of the pool, which may go before its sources.
    Platform::CHandle<Platform::CObject> m_poolHolder;
    Platform::CHandle<CTimer> m_poolTimer;
    Platform::CRoutineHandle m_fadeIn;
    Platform::CRoutineHandle m_fadeOut;
    CleanupCallback m_onCleanupComplete;
    std::string m_endOfClipTimerKey;  // empty when none is pending
    bool m_cleaningUp = false;
};
}  // namespace VelmoEngine
