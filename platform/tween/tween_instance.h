#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/object/life_token.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"
#include "platform/tween/tween_track.h"

namespace Platform
{
// The ease of a value tween that is given none.
constexpr EEase kDefaultEase = EEase::OutQuad;

using CTweenCallback = std::function<void()>;

// Runs a stored callback; the callback may replace or clear itself while it runs.
void RunCallback(CTweenCallback& callback);

// What a tween is told before it plays. Sequences ignore the ease and play their timeline evenly.
struct STweenSettings
{
    float Duration = 0.0f;  // one loop [Units: s] [Limit: >= 0]
    float Delay = 0.0f;     // once, before the first loop [Units: s] [Limit: >= 0]
    int Loops = 1;          // kInfiniteLoops plays for ever; 0 plays once
    ELoopType LoopType = ELoopType::Restart;
    EEase Ease = kDefaultEase;
    std::shared_ptr<const CCurve> EaseCurve;   // over [0, 1]; replaces Ease when set
    std::function<float(float)> EaseFunction;  // replaces Ease and EaseCurve when set
    bool Unscaled = false;                     // real time, running while the game clock is paused
    bool AutoKill = true;                      // killed once complete
    bool Relative = false;                     // the end value is a change from the start value
    const void* Target = nullptr;              // for Kill and Complete by target
    std::shared_ptr<SLifeToken> Link;          // killed without callbacks once this owner is destroyed
    CTweenCallback OnStart;                    // once, when the delay has passed and the start value is read
    CTweenCallback OnUpdate;                   // after every step that moved it
    CTweenCallback OnStepComplete;             // at the end of every loop
    CTweenCallback OnComplete;                 // at the end of the last loop
    CTweenCallback OnKill;                     // when killed, also by AutoKill
};

// One pooled value tween or sequence. Code outside the tween library holds a CTweenHandle instead.
// A position is the time since the end of the delay, over all loops done so far [Units: s].
class CTweenInstance
{
public:
    enum class EKind : uint8_t
    {
        None = 0,
        Value = 1,
        Sequence = 2,
    };

    STweenSettings Settings;
    CTweenTrack Track;

    EKind Kind() const { return m_kind; }
    bool IsSequence() const { return m_kind == EKind::Sequence; }
    // The sequence this tween plays in, or null for a tween of its own.
    CTweenInstance* Parent() const { return m_parent; }
    bool IsPlaying() const;
    // Has counted any time, so its place in a sequence could no longer be kept.
    bool HasBegun() const { return m_started || m_delayElapsed > 0.0f; }
    bool IsLinkDead() const { return Settings.Link && !Settings.Link->Alive; }
    void SetPlaying(bool playing) { m_playing = playing; }

    // Loops it really plays: a tween without duration cannot loop for ever.
    int PlayedLoops() const;
    float FullDuration() const;
    float Elapsed(bool includeLoops) const;

    // A tween of its own: counts the delay, then moves on by deltaSeconds.
    void Advance(float deltaSeconds);
    // Plays the rest at once with every callback on the way; an endless tween has no end to go to.
    void Finish();
    // Jumps to a position without callbacks (the delay is skipped).
    void Jump(float position);
    // Back to the start, before the delay, without callbacks.
    void Rewind();

    // Sequence building; the manager checks that the sequence and the tween may be joined.
    float SequenceEnd() const { return Settings.Duration; }
    float LastPlacement() const { return m_lastPlacement; }
    void AddTween(float start, CTweenInstance& tween);
    void AddInterval(float seconds);
    void AddCallback(CTweenCallback callback);

private:
    friend class CTweenManager;

    struct SSequenceItem
    {
        float Start = 0.0f;               // sequence time where it begins [Units: s]
        CTweenInstance* Tween = nullptr;  // null for a callback
        CTweenCallback Callback;
    };

    const CTweenInstance& Root() const;
    bool Interrupted(uint64_t stamp) const;
    float Span() const { return Settings.Delay + FullDuration(); }
    int LoopAt(double position) const;
    // Time into the loop being played, from a position with m_completedLoops up to date.
    float LoopPosition(double position) const;
    float EaseAt(float progress) const;
    void Start(bool fire);
    void PlayTo(double position, bool fire);
    void Seek(double position, bool fire);
    void RenderLoop(int loop, float loopPosition, bool fire);
    // timeline is the progress through one loop as played, 0 at its start [Limit: 0..1].
    void RenderAt(float timeline, int loop, bool fire);
    void RenderSequence(float time, bool fire);
    // Every tween of a sequence back to its start, the last added first.
    void RewindItems();
    void SeekInSequence(float localTime, bool fire);
    void ResetForPool();

    // Identity, kept by the manager.
    uint32_t m_slot = 0;
    uint64_t m_serial = 0;  // 0 while in the pool
    uint64_t m_createdFrame = 0;
    EKind m_kind = EKind::None;
    CTweenInstance* m_parent = nullptr;
    std::vector<SSequenceItem> m_items;
    float m_lastPlacement = 0.0f;

    // Play state.
    bool m_playing = true;
    bool m_killed = false;
    bool m_started = false;      // the start value was read
    bool m_delayPassed = false;  // since the last rewind
    bool m_complete = false;
    bool m_rendered = false;  // the value was written since the last rewind
    bool m_fresh = true;      // a sequence at its start that has not yet passed its first callbacks
    float m_delayElapsed = 0.0f;
    double m_position = 0.0;  // double, so endless tweens keep their pace over hours
    float m_sequenceTime = 0.0f;
    int m_completedLoops = 0;
    // Grows with every outside change of the timeline, so a step interrupted by a callback stops.
    uint64_t m_stamp = 0;
};
}  // namespace Platform
