/*
 * Forwards handle calls to the tween they name, looked up afresh by slot and serial, so no pointer
 * is kept between calls. Setters write straight into the tween's Settings, which CTweenInstance
 * reads as it plays; building sequences, rewinding, completing, killing and Goto go through
 * CTweenManager. Calls that would upset a sequence's timetable use ResolveFree, the others
 * Resolve. The methods are const because they change the tween, not the handle.
 */
#include "platform/tween/tween_handle.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/tween/tween_manager.h"

namespace Platform
{
CTweenInstance* CTweenHandle::Resolve() const
{
    const CTweenManager* manager = CTweenManager::Find();
    return manager != nullptr ? manager->Resolve(m_slot, m_serial) : nullptr;
}

// Null stands for a dead tween and for a refused one alike, so callers need one check; only the
// refusal is logged.
CTweenInstance* CTweenHandle::ResolveFree(const char* action) const
{
    CTweenInstance* tween = Resolve();
    if (tween != nullptr && tween->Parent() != nullptr)
    {
        CLog::Warning(Format("Tween: {0} refused, the tween is driven by its sequence", action));
        return nullptr;
    }
    return tween;
}

// A sequence takes a tween's Span once, in AddTween, so its timing may not change after that. A
// negative delay becomes 0.
CTweenHandle CTweenHandle::SetDelay(float seconds) const
{
    if (CTweenInstance* tween = ResolveFree("SetDelay"))
        tween->Settings.Delay = std::max(seconds, 0.0f);
    return *this;
}

// EaseAt tries the function first, then the curve, then this enum, so both must be cleared or they
// would hide the new ease.
CTweenHandle CTweenHandle::SetEase(EEase ease) const
{
    if (CTweenInstance* tween = Resolve())
    {
        tween->Settings.Ease = ease;
        tween->Settings.EaseCurve.reset();
        tween->Settings.EaseFunction = nullptr;
    }
    return *this;
}

// Only the function outranks a curve, so Ease is left alone and serves again if the curve is null.
CTweenHandle CTweenHandle::SetEase(std::shared_ptr<const CCurve> curve) const
{
    if (CTweenInstance* tween = Resolve())
    {
        tween->Settings.EaseCurve = std::move(curve);
        tween->Settings.EaseFunction = nullptr;
    }
    return *this;
}

// The function ranks highest, so nothing else needs clearing; an empty one lets the curve or enum
// set before take over again.
CTweenHandle CTweenHandle::SetEase(std::function<float(float)> ease) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.EaseFunction = std::move(ease);
    return *this;
}

// A count of 0 is stored as it is and played once, since PlayedLoops raises it to 1.
CTweenHandle CTweenHandle::SetLoops(int count, ELoopType type) const
{
    if (CTweenInstance* tween = ResolveFree("SetLoops"))
    {
        tween->Settings.Loops = count;
        tween->Settings.LoopType = type == ELoopType::None ? ELoopType::Restart : type;
    }
    return *this;
}

// Accepted inside a sequence too, but SeekInSequence gets its time from the sequence and does not
// read this flag.
CTweenHandle CTweenHandle::SetUnscaled(bool unscaled) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.Unscaled = unscaled;
    return *this;
}

CTweenHandle CTweenHandle::SetAutoKill(bool autoKill) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.AutoKill = autoKill;
    return *this;
}

// Start hands the flag to the track's Capture once, so set it before the tween starts.
CTweenHandle CTweenHandle::SetRelative(bool relative) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.Relative = relative;
    return *this;
}

CTweenHandle CTweenHandle::SetTarget(const void* target) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.Target = target;
    return *this;
}

CTweenHandle CTweenHandle::SetLink(const std::shared_ptr<SLifeToken>& token) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.Link = token;
    return *this;
}

// Replaces the former callback instead of adding one. CTweenInstance::Rewind keeps m_started, so a
// rewound tween does not run it again.
CTweenHandle CTweenHandle::OnStart(CTweenCallback callback) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.OnStart = std::move(callback);
    return *this;
}

CTweenHandle CTweenHandle::OnUpdate(CTweenCallback callback) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.OnUpdate = std::move(callback);
    return *this;
}

// Runs once for each loop finished, so a long frame that passes two loops calls it twice in a row,
// after a single OnUpdate.
CTweenHandle CTweenHandle::OnStepComplete(CTweenCallback callback) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.OnStepComplete = std::move(callback);
    return *this;
}

CTweenHandle CTweenHandle::OnComplete(CTweenCallback callback) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.OnComplete = std::move(callback);
    return *this;
}

CTweenHandle CTweenHandle::OnKill(CTweenCallback callback) const
{
    if (CTweenInstance* tween = Resolve())
        tween->Settings.OnKill = std::move(callback);
    return *this;
}

// This handle names the sequence; the added tween goes to Place as a handle, not resolved here.
// The sequence's handle comes back, so chained calls keep building it.
CTweenHandle CTweenHandle::Append(CTweenHandle tween) const
{
    if (CTweenInstance* sequence = Resolve())
        CTweenManager::Current().Place(*sequence, tween, CTweenManager::EPlacement::Append, 0.0f);
    return *this;
}

CTweenHandle CTweenHandle::Join(CTweenHandle tween) const
{
    if (CTweenInstance* sequence = Resolve())
        CTweenManager::Current().Place(*sequence, tween, CTweenManager::EPlacement::Join, 0.0f);
    return *this;
}

CTweenHandle CTweenHandle::Insert(float atSeconds, CTweenHandle tween) const
{
    if (CTweenInstance* sequence = Resolve())
        CTweenManager::Current().Place(*sequence, tween, CTweenManager::EPlacement::Insert, atSeconds);
    return *this;
}

CTweenHandle CTweenHandle::AppendInterval(float seconds) const
{
    if (CTweenInstance* sequence = Resolve())
        CTweenManager::Current().AddInterval(*sequence, seconds);
    return *this;
}

CTweenHandle CTweenHandle::AppendCallback(CTweenCallback callback) const
{
    if (CTweenInstance* sequence = Resolve())
        CTweenManager::Current().AddCallback(*sequence, std::move(callback));
    return *this;
}

void CTweenHandle::Pause() const
{
    if (CTweenInstance* tween = ResolveFree("Pause"))
        tween->SetPlaying(false);
}

void CTweenHandle::Play() const
{
    if (CTweenInstance* tween = ResolveFree("Play"))
        tween->SetPlaying(true);
}

// Makes the same call as Rewind; the flag says whether the tween plays on or stays paused.
void CTweenHandle::Restart() const
{
    if (CTweenInstance* tween = ResolveFree("Restart"))
        CTweenManager::Current().RewindTween(*tween, true);
}

void CTweenHandle::Rewind() const
{
    if (CTweenInstance* tween = ResolveFree("Rewind"))
        CTweenManager::Current().RewindTween(*tween, false);
}

void CTweenHandle::Complete() const
{
    if (CTweenInstance* tween = ResolveFree("Complete"))
        CTweenManager::Current().CompleteTween(*tween);
}

void CTweenHandle::Kill(bool complete) const
{
    if (CTweenInstance* tween = ResolveFree("Kill"))
        CTweenManager::Current().KillTween(*tween, complete);
}

void CTweenHandle::Goto(float seconds, bool andPlay) const
{
    if (CTweenInstance* tween = ResolveFree("Goto"))
        CTweenManager::Current().GotoTween(*tween, seconds, andPlay);
}

// Active means that the tween still resolves, not that it moves: a paused one is active while
// IsPlaying is false.
bool CTweenHandle::IsActive() const
{
    return Resolve() != nullptr;
}

bool CTweenHandle::IsPlaying() const
{
    const CTweenInstance* tween = Resolve();
    return tween != nullptr && tween->IsPlaying();
}

float CTweenHandle::Elapsed(bool includeLoops) const
{
    const CTweenInstance* tween = Resolve();
    return tween != nullptr ? tween->Elapsed(includeLoops) : 0.0f;
}

float CTweenHandle::Duration(bool includeLoops) const
{
    const CTweenInstance* tween = Resolve();
    if (tween == nullptr)
        return 0.0f;
    return includeLoops ? tween->FullDuration() : tween->Settings.Duration;
}
}  // namespace Platform
