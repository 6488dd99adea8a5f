#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/object/life_token.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_instance.h"
#include "platform/tween/tween_options.h"

namespace Platform
{
// Names one tween of the current world's CTweenManager. A handle outlives its tween safely: once the
// tween is killed (or recycled for another one) every call does nothing and the queries answer as
// for a dead tween. The setters answer the handle, so they chain.
//
// Set a tween up in the frame it is made: it starts counting in the next one. A tween inside a
// sequence is driven by the sequence, so it refuses the controls and timing changes then.
class CTweenHandle
{
public:
    CTweenHandle() = default;

    CTweenHandle SetDelay(float seconds) const;
    CTweenHandle SetEase(EEase ease) const;
    CTweenHandle SetEase(std::shared_ptr<const CCurve> curve) const;
    CTweenHandle SetEase(std::function<float(float)> ease) const;
    // count: loops in all, kInfiniteLoops for ever.
    CTweenHandle SetLoops(int count, ELoopType type = ELoopType::Restart) const;
    CTweenHandle SetUnscaled(bool unscaled = true) const;
    CTweenHandle SetAutoKill(bool autoKill) const;
    CTweenHandle SetRelative(bool relative = true) const;
    CTweenHandle SetTarget(const void* target) const;
    CTweenHandle SetLink(const std::shared_ptr<SLifeToken>& token) const;
    CTweenHandle OnStart(CTweenCallback callback) const;
    CTweenHandle OnUpdate(CTweenCallback callback) const;
    CTweenHandle OnStepComplete(CTweenCallback callback) const;
    CTweenHandle OnComplete(CTweenCallback callback) const;
    CTweenHandle OnKill(CTweenCallback callback) const;

    // Sequences only, before they start. A tween joins at most one sequence, before it starts.
    CTweenHandle Append(CTweenHandle tween) const;
    // At the start of the item added last.
    CTweenHandle Join(CTweenHandle tween) const;
    CTweenHandle Insert(float atSeconds, CTweenHandle tween) const;
    CTweenHandle AppendInterval(float seconds) const;
    CTweenHandle AppendCallback(CTweenCallback callback) const;

    void Pause() const;
    void Play() const;
    // From the start, delay included; the start value stays the one read the first time.
    void Restart() const;
    // Back to the start, paused.
    void Rewind() const;
    // To the end with every callback on the way; nothing for endless loops.
    void Complete() const;
    void Kill(bool complete = false) const;
    // To a position after the delay, without callbacks; pauses unless andPlay.
    void Goto(float seconds, bool andPlay = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds since the end of the delay.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all of them (infinity for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const CTweenHandle& other) const = default;

private:
    friend class CTweenManager;
    CTweenHandle(uint32_t slot, uint64_t serial) : m_slot(slot), m_serial(serial) {}
    CTweenInstance* Resolve() const;
    // Resolves a tween of its own, refusing (with a log line) one inside a sequence.
    CTweenInstance* ResolveFree(const char* action) const;

    uint32_t m_slot = 0;
    uint64_t m_serial = 0;
};
}  // namespace Platform
