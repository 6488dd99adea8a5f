/*
 * Runs one pooled sound from its start to its release back to the pool. Having a clip is what
 * marks the wrapper as taken, and the source may be destroyed from outside, so it is looked up
 * again before use. A stop by hand, a stop-all and the end-of-clip timer meet in Cleanup, which
 * ends fades, undoes 3D mode, reports the stop and only then drops the clip. CleanupAfterClipEnds
 * reads the clip, loop flag and pitch, so these must be set before it is called. Fades are
 * coroutines advanced by game time, and starting one ends the other.
 */
#include "engine/foundation/audio/audio_source_wrapper.h"

#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/foundation/audio/audio_source_pool.h"
#include "engine/foundation/core/math.h"
#include "engine/foundation/time/timer.h"
#include "platform/core/format.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
namespace
{
// How long the clip plays at the pitch it was given. [Units: s]
double PlayingLength(const Platform::CAudioSource& source)
{
    // Needs a source that has a clip. A 6 s clip at pitch 1.5 lasts 4 s; a zero or negative pitch
    // falls back to the plain 6 s, which also avoids dividing by zero.
    const double length = source.Clip()->Length();
    return source.Pitch() > 0.0f ? length / source.Pitch() : length;
}
}  // namespace

void CAudioSourceWrapper::Bind(const CAudioSourcePool& pool, Platform::CAudioSource& source)
{
    m_poolHolder = pool.ParentPoolHolder();
    m_poolTimer = pool.Timer();
    m_source = &source;
    m_defaultObjectName = Object().Name();
}

bool CAudioSourceWrapper::IsInUse() const
{
    const Platform::CAudioSource* source = Source();
    return source != nullptr && source->Clip() != nullptr;
}

bool CAudioSourceWrapper::IsIn3DMode() const
{
    const Platform::CAudioSource* source = Source();
    return source != nullptr && source->SpatialBlend() > 0.0f;
}

void CAudioSourceWrapper::StopPlaying()
{
    Cleanup(false);
}

void CAudioSourceWrapper::StopWhilePlayingMusic()
{
    if (m_currentlyPlaying == EAudioType::Music)
        Cleanup(false);
}

void CAudioSourceWrapper::StopWhilePlayingSfx()
{
    if (m_currentlyPlaying == EAudioType::Sfx)
        Cleanup(false);
}

void CAudioSourceWrapper::Cleanup(bool fromEndOfClipTimer)
{
    // A stop listener that stops this sound again must not raise the stop a second time.
    if (m_cleaningUp || !IsInUse())
        return;
    // Clears the flag on the way out, even if a callback throws; left set, it would block the
    // cleanup of the wrapper's next sound.
    struct SGuard
    {
        bool& flag;
        ~SGuard() { flag = false; }
    };
    m_cleaningUp = true;
    const SGuard guard{m_cleaningUp};

    StopFades();
    if (fromEndOfClipTimer)
        m_endOfClipTimerKey.clear();
    else
        StopEndOfClipTimer();
    if (IsIn3DMode())
        Reset3DMode();
    // Emptied before the call, so the callback runs at most once for a sound even if the object is
    // torn down later.
    if (CleanupCallback done = std::exchange(m_onCleanupComplete, nullptr))
        done(*this);
    // The clip is still set while listeners run, so the pool sees this wrapper as taken and cannot
    // hand it to a sound started from a listener.
    m_onStoppedPlaying.Invoke(this);
    // The wrapper is reused: listeners kept here would hear the next sound stop.
    m_onStoppedPlaying.RemoveAllListeners();
    if (Platform::CAudioSource* source = Source())
    {
        source->Stop();
        source->SetClip(nullptr);
        source->SetEnabled(false);
    }
    // Only 3D sounds are renamed; copying the name back for every sound would allocate.
    if (Object().Name() != m_defaultObjectName)
        Object().SetName(m_defaultObjectName);
    m_currentlyPlaying = EAudioType::None;
}

void CAudioSourceWrapper::Reset3DMode()
{
    Platform::CAudioSource& source = *Source();
    source.SetMinDistance(kDefaultMinDistance);
    source.SetMaxDistance(kDefaultMaxDistance);
    source.SetRolloff(Platform::EAudioRolloff::Logarithmic);
    Transform().SetPosition(glm::vec3(0.0f));
    Object().SetParent(m_poolHolder.Get(), true);
    source.SetSpatialBlend(0.0f);
}

void CAudioSourceWrapper::Set3DMode(Platform::CObject& parent, int soundId)
{
    // A blend above zero is what IsIn3DMode tests, so the distance and rolloff setters do nothing
    // until this has run.
    if (Platform::CAudioSource* source = Source())
        source->SetSpatialBlend(1.0f);
    Object().SetParent(&parent, false);
    Transform().SetLocalPosition(glm::vec3(0.0f));
    Transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SetName(Platform::Format("{0}:{1}", parent.Name(), soundId));
}

void CAudioSourceWrapper::SetParentTransform(Platform::CObject* parent)
{
    if (!IsIn3DMode())
        return;
    if (parent != nullptr)
    {
        Object().SetParent(parent, true);
        SetName(parent->Name());
        return;
    }
    // The blend stays at 1, so the sound is still 3D with its own distances until Cleanup resets
    // them.
    Object().SetParent(m_poolHolder.Get(), true);
    SetName(m_defaultObjectName);
}

CAudioSourceWrapper& CAudioSourceWrapper::SetMinDistance(float distance)
{
    if (IsIn3DMode())
        Source()->SetMinDistance(distance);
    return *this;
}

CAudioSourceWrapper& CAudioSourceWrapper::SetMaxDistance(float distance)
{
    if (IsIn3DMode())
        Source()->SetMaxDistance(distance);
    return *this;
}

CAudioSourceWrapper& CAudioSourceWrapper::SetRolloff(Platform::EAudioRolloff mode)
{
    if (IsIn3DMode())
        Source()->SetRolloff(mode);
    return *this;
}

void CAudioSourceWrapper::SetName(std::string name)
{
    Object().SetName(std::move(name));
}

void CAudioSourceWrapper::SetMaxRecommendedVolume()
{
    if (const Platform::CAudioSource* source = Source())
        m_currentMaxRecommendedVolume = source->Volume();
}

void CAudioSourceWrapper::CleanupAfterClipEnds(float duration, CleanupCallback onComplete)
{
    // Stored before the early return, so a looping sound still reports its cleanup when it is
    // stopped by hand.
    m_onCleanupComplete = std::move(onComplete);
    CTimer* timer = m_poolTimer.Get();
    if (!IsInUse() || Source()->Loop() || timer == nullptr)
        return;
    StopEndOfClipTimer();
    // Real time, like the mixer: a paused game clock does not hold the sound.
    const double delay = duration > 0.0f ? duration : PlayingLength(*Source());
    timer->AddTimer([this] { OnClipEnded(); }, delay, false, m_endOfClipTimerKey);
}

void CAudioSourceWrapper::OnClipEnded()
{
    m_endOfClipTimerKey.clear();
    Cleanup(true);
}

void CAudioSourceWrapper::StopEndOfClipTimer()
{
    if (m_endOfClipTimerKey.empty())
        return;
    if (CTimer* timer = m_poolTimer.Get())
        timer->StopTimer(m_endOfClipTimerKey);
    m_endOfClipTimerKey.clear();
}

void CAudioSourceWrapper::StopFades()
{
    StopRoutine(std::exchange(m_fadeIn, {}));
    StopRoutine(std::exchange(m_fadeOut, {}));
}

void CAudioSourceWrapper::FadeIn(float duration, float targetVolume, std::function<void()> onComplete)
{
    StopFades();
    Platform::CAudioSource* source = Source();
    if (source == nullptr)
    {
        if (onComplete)
            onComplete();
        return;
    }
    // Read before the routine starts, since that sets the volume to 0. If an earlier fade was just
    // cut at 0.3, a target that is not a number means 0.3.
    const float target = std::isnan(targetVolume) ? source->Volume() : CMath::Clamp01(targetVolume);
    m_fadeIn = StartRoutine(FadeInRoutine(duration, target, onComplete));
}

void CAudioSourceWrapper::FadeOut(float duration, float targetVolume, std::function<void()> onComplete)
{
    StopFades();
    if (Source() == nullptr)
    {
        if (onComplete)
            onComplete();
        return;
    }
    // A target that is not a number fades to silence.
    const float target = std::isnan(targetVolume) ? 0.0f : CMath::Clamp01(targetVolume);
    m_fadeOut = StartRoutine(FadeOutRoutine(duration, target, onComplete));
}

Platform::CRoutine CAudioSourceWrapper::FadeInRoutine(float duration, float target,
                                                      std::function<void()> onComplete)
{
    float volume = 0.0f;
    Source()->SetVolume(volume);
    // A duration that is not positive would never arrive: such a fade jumps to the target.
    const float step = duration > 0.0f ? target / duration : 0.0f;
    // Target 0.5 over 2 s gives a step of 0.25 per second, so a 0.02 s frame adds 0.005.
    while (step > 0.0f && volume < target)
    {
        volume += step * static_cast<float>(World().Clock().DeltaTime());
        Source()->SetVolume(volume);
        co_await Platform::NextFrame();
        // The source can be destroyed while the routine waits; the fade then ends without
        // onComplete.
        if (Source() == nullptr)
            co_return;
    }
    Source()->SetVolume(target);
    // The handle is forgotten before onComplete: a callback that stops the sound or starts a new
    // fade would otherwise make StopFades stop this running routine.
    m_fadeIn = {};
    if (onComplete)
        onComplete();
}

Platform::CRoutine CAudioSourceWrapper::FadeOutRoutine(float duration, float target,
                                                       std::function<void()> onComplete)
{
    float volume = Source()->Volume();
    const float step = duration > 0.0f ? volume / duration : 0.0f;
    while (step > 0.0f && volume > target)
    {
        volume -= step * static_cast<float>(World().Clock().DeltaTime());
        Source()->SetVolume(volume);
        co_await Platform::NextFrame();
        if (Source() == nullptr)
            co_return;
    }
    // This is the whole fade when the duration is not positive: the loop is skipped and the volume
    // jumps.
    Source()->SetVolume(target);
    m_fadeOut = {};
    if (onComplete)
        onComplete();
}

void CAudioSourceWrapper::OnTeardown()
{
    // Destroyed while playing (say with the object a 3D sound followed): the controller must
    // forget the sound, and the timer must not call back into this wrapper.
    StopEndOfClipTimer();
    if (CleanupCallback done = std::exchange(m_onCleanupComplete, nullptr))
        done(*this);
    // Listeners are dropped without a stop event here, unlike in Cleanup.
    m_onStoppedPlaying.RemoveAllListeners();
}
}  // namespace VelmoEngine
