/*
 * Moves a tween or sequence along its timeline and writes eased values into its track. Advance,
 * Finish and Jump settle the delay and the start; PlayTo and Seek then work out loop and position,
 * and RenderLoop and RenderAt turn these into a value or, for a sequence, into seeks of its items.
 * A callback may kill or rewind the tween, so code that goes on after one first checks the root's
 * m_stamp and m_killed through Interrupted. Items are driven by their sequence through
 * SeekInSequence, which handles their delay itself.
 */
#include "platform/tween/tween_instance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform
{
void RunCallback(CTweenCallback& callback)
{
    if (!callback)
        return;
    // Held outside its slot while it runs, so that it survives being replaced by itself.
    CTweenCallback running = std::move(callback);
    // Moving from the callback leaves it unspecified, so it is cleared; if it is set after the
    // run, the callback replaced itself and the new one stays.
    callback = nullptr;
    running();
    if (!callback)
        callback = std::move(running);
}

// The root decides: an item answers true while its sequence plays, even before its own start.
bool CTweenInstance::IsPlaying() const
{
    const CTweenInstance& root = Root();
    return !root.m_killed && root.m_playing && !root.m_complete;
}

int CTweenInstance::PlayedLoops() const
{
    // An endless tween of zero length would have no end to reach, so it counts as one loop.
    if (Settings.Loops < 0)
        return Settings.Duration > 0.0f ? kInfiniteLoops : 1;
    return std::max(Settings.Loops, 1);
}

float CTweenInstance::FullDuration() const
{
    const int loops = PlayedLoops();
    return loops < 0 ? std::numeric_limits<float>::infinity() : Settings.Duration * static_cast<float>(loops);
}

float CTweenInstance::Elapsed(bool includeLoops) const
{
    if (includeLoops)
        return static_cast<float>(m_position);
    // m_completedLoops already counts the last loop here, so LoopPosition would give 0: with 2
    // loops of 1 s, 2 - 1 * 2 = 0.
    if (m_complete)
        return Settings.Duration;
    return LoopPosition(m_position);
}

void CTweenInstance::Advance(float deltaSeconds)
{
    const uint64_t stamp = m_stamp;
    bool starting = false;
    if (!m_delayPassed)
    {
        m_delayElapsed += deltaSeconds;
        if (m_delayElapsed < Settings.Delay)
            return;
        // Time left over from the delay goes into the tween: delay 0.5, 0.45 waited and a frame of
        // 0.1 leave 0.05 to play.
        deltaSeconds = m_delayElapsed - Settings.Delay;
        m_delayElapsed = Settings.Delay;
        m_delayPassed = true;
        // Lets the first frame render even when no time is left over.
        starting = true;
        if (!m_started)
        {
            Start(true);
            if (Interrupted(stamp))
                return;
        }
    }
    if (deltaSeconds <= 0.0f && !starting)
        return;  // a paused game clock moves nothing
    PlayTo(m_position + deltaSeconds, true);
}

void CTweenInstance::Finish()
{
    if (m_killed || m_complete || PlayedLoops() < 0)
        return;
    // A new stamp makes an Advance or PlayTo further up the call stack stop when one of its
    // callbacks led here.
    const uint64_t stamp = ++m_stamp;
    m_delayPassed = true;
    m_delayElapsed = Settings.Delay;
    if (!m_started)
    {
        Start(true);
        if (Interrupted(stamp))
            return;
    }
    PlayTo(FullDuration(), true);
}

// Start without fire and Seek without PlayTo run no callbacks. OnStart is then used up, since
// m_started is set.
void CTweenInstance::Jump(float position)
{
    ++m_stamp;
    m_delayPassed = true;
    m_delayElapsed = Settings.Delay;
    if (!m_started)
        Start(false);
    Seek(position, false);
}

void CTweenInstance::Rewind()
{
    ++m_stamp;
    m_complete = false;
    m_completedLoops = 0;
    m_position = 0.0;
    if (m_started)
        RenderAt(0.0f, 0, false);
    m_delayPassed = false;
    m_delayElapsed = 0.0f;
    // RenderAt sets m_rendered, so it is cleared after that call; SeekInSequence then renders
    // again even at position 0.
    m_rendered = false;
}

void CTweenInstance::AddTween(float start, CTweenInstance& tween)
{
    tween.m_parent = this;
    m_items.push_back({start, &tween, {}});
    m_lastPlacement = start;
    // Items may overlap, so only a later end makes the sequence longer.
    Settings.Duration = std::max(Settings.Duration, start + tween.Span());
}

void CTweenInstance::AddInterval(float seconds)
{
    m_lastPlacement = Settings.Duration;
    Settings.Duration += std::max(seconds, 0.0f);
}

void CTweenInstance::AddCallback(CTweenCallback callback)
{
    m_items.push_back({Settings.Duration, nullptr, std::move(callback)});
    m_lastPlacement = Settings.Duration;
}

const CTweenInstance& CTweenInstance::Root() const
{
    const CTweenInstance* root = this;
    while (root->m_parent != nullptr)
        root = root->m_parent;
    return *root;
}

// Only the root's stamp counts: items rewound by their sequence bump their own and do not stop it.
bool CTweenInstance::Interrupted(uint64_t stamp) const
{
    const CTweenInstance& root = Root();
    return root.m_stamp != stamp || root.m_killed;
}

// Relies on m_completedLoops, so Seek updates that first. Subtracting in double keeps the fraction
// that float would lose in a long endless run.
float CTweenInstance::LoopPosition(double position) const
{
    return static_cast<float>(position - static_cast<double>(Settings.Duration) * m_completedLoops);
}

int CTweenInstance::LoopAt(double position) const
{
    if (Settings.Duration <= 0.0f)
        return 0;
    // Position 5 with loops of 2 s is loop 2, or loop 1 if only two loops are played.
    int loop = static_cast<int>(std::floor(position / Settings.Duration));
    if (const int loops = PlayedLoops(); loops >= 0)
        loop = std::min(loop, loops - 1);
    return std::max(loop, 0);
}

float CTweenInstance::EaseAt(float progress) const
{
    if (Settings.EaseFunction)
        return Settings.EaseFunction(progress);
    if (Settings.EaseCurve)
        return Settings.EaseCurve->Evaluate(progress);
    return Ease(Settings.Ease, progress);
}

void CTweenInstance::Start(bool fire)
{
    m_started = true;
    if (!IsLinkDead())
        std::visit(
            [this](auto& track)
            {
                if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>)
                    track.Capture(Settings.Relative);
            },
            Track);
    if (fire)
        RunCallback(Settings.OnStart);
}

void CTweenInstance::PlayTo(double position, bool fire)
{
    const uint64_t stamp = Root().m_stamp;
    const int loopsBefore = m_completedLoops;
    const bool wasComplete = m_complete;
    Seek(position, fire);
    if (!fire || Interrupted(stamp))
        return;
    RunCallback(Settings.OnUpdate);
    for (int loop = loopsBefore; loop < m_completedLoops; ++loop)
    {
        if (Interrupted(stamp))
            return;
        RunCallback(Settings.OnStepComplete);
    }
    if (m_complete && !wasComplete && !Interrupted(stamp))
        RunCallback(Settings.OnComplete);
}

void CTweenInstance::Seek(double position, bool fire)
{
    const uint64_t stamp = Root().m_stamp;
    const int loops = PlayedLoops();
    const double end = FullDuration();
    const float duration = Settings.Duration;
    position = std::clamp(position, 0.0, end);

    if (position < m_position)
    {
        m_complete = false;
        m_completedLoops = LoopAt(position);
        m_position = position;
        RenderLoop(m_completedLoops, LoopPosition(position), fire);
        return;
    }

    const bool reachesEnd = loops >= 0 && position >= end;
    // With 3 loops of 1 s, position 2.5 gives 2 finished loops and position 3 gives all 3, where
    // LoopAt would stop at 2.
    const int targetLoops = reachesEnd ? loops : LoopAt(position);
    while (m_completedLoops < targetLoops)
    {
        // A sequence plays out every loop it passes, for the callbacks on the way.
        if (IsSequence())
        {
            RenderLoop(m_completedLoops, duration, fire);
            if (Interrupted(stamp))
                return;
        }
        ++m_completedLoops;
        const bool another = loops < 0 || m_completedLoops < loops;
        // The next loop starts from the beginning, so the items are put back without callbacks; a
        // yoyo runs back from where it stands.
        if (IsSequence() && another && Settings.LoopType != ELoopType::Yoyo)
            RenderSequence(0.0f, false);
    }
    m_position = position;
    if (reachesEnd)
    {
        m_complete = true;
        if (!IsSequence())
            RenderLoop(loops - 1, duration, fire);
        return;
    }
    RenderLoop(m_completedLoops, LoopPosition(position), fire);
}

void CTweenInstance::RenderLoop(int loop, float loopPosition, bool fire)
{
    const float duration = Settings.Duration;
    const float progress = duration > 0.0f ? std::clamp(loopPosition / duration, 0.0f, 1.0f) : 1.0f;
    // Odd loops of a yoyo run backwards: loop 1 at progress 0.25 renders at 0.75.
    const bool backwards = Settings.LoopType == ELoopType::Yoyo && loop % 2 == 1;
    RenderAt(backwards ? 1.0f - progress : progress, loop, fire);
}

void CTweenInstance::RenderAt(float timeline, int loop, bool fire)
{
    m_rendered = true;
    if (IsSequence())
    {
        // The sequence's own ease is not applied here; its items ease themselves.
        RenderSequence(timeline * Settings.Duration, fire);
        return;
    }
    if (IsLinkDead())
        return;
    // Each incremental loop adds a whole step: loop 2 at an eased 0.5 applies 2.5.
    const float increments = Settings.LoopType == ELoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    const float value = EaseAt(timeline) + increments;
    std::visit(
        [value](const auto& track)
        {
            if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>)
                track.Apply(value);
        },
        Track);
}

void CTweenInstance::RenderSequence(float time, bool fire)
{
    // A silent return to the start only restores the items; with fire the timeline is walked
    // backwards, so its callbacks can run.
    if (!fire && time <= 0.0f)
    {
        RewindItems();
        return;
    }
    const uint64_t stamp = Root().m_stamp;
    const float from = m_sequenceTime;
    const bool forward = time >= from;
    const bool fresh = m_fresh;
    // Stored before the items run, since a callback may rewind the sequence and its reset must not
    // be overwritten.
    m_sequenceTime = time;
    m_fresh = false;

    // A callback runs when the timeline moves onto or past it; a fresh start includes its own point.
    const auto passes = [&](float at)
    {
        // From 0 to 0.1 a fresh timeline runs callbacks at 0 and at 0.1; the next step to 0.2
        // leaves out 0.1, so it does not run twice.
        if (forward)
            return (fresh ? at >= from : at > from) && at <= time;
        return at < from && at >= time;
    };
    // Later items win when they drive the same value, so going backwards visits them first.
    const size_t count = m_items.size();
    // A tween that has not started and whose start lies ahead is left alone, so its start value is
    // read only when its turn comes.
    for (size_t n = 0; n < count; ++n)
    {
        SSequenceItem& item = m_items[forward ? n : count - 1 - n];
        if (item.Tween == nullptr)
        {
            if (fire && passes(item.Start))
                RunCallback(item.Callback);
        }
        else if (time >= item.Start || item.Tween->m_started)
            item.Tween->SeekInSequence(time - item.Start, fire);
        if (Interrupted(stamp))
            return;
    }
}

void CTweenInstance::RewindItems()
{
    // Last to first, so the earliest item writes last: if A takes a value from 0 to 1 and B then
    // from 1 to 2, B writes 1 and A writes 0.
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
        if (item->Tween != nullptr && item->Tween->m_started)
            item->Tween->Rewind();
    m_sequenceTime = 0.0f;
    m_fresh = true;
}

void CTweenInstance::SeekInSequence(float localTime, bool fire)
{
    if (localTime < Settings.Delay)
    {
        if (m_started && m_rendered)
            Rewind();  // the sequence went back before this tween's start
        return;
    }
    if (!m_started)
    {
        const uint64_t stamp = Root().m_stamp;
        Start(fire);
        if (Interrupted(stamp))
            return;
    }
    // Held at the end once past it: delay 0.5, length 1 and localTime 2 give 1.5, cut to 1.
    const double position = std::clamp(localTime - Settings.Delay, 0.0f, FullDuration());
    if (m_rendered && position == m_position)
        return;  // unchanged; writing again would undo a later tween of the same value
    PlayTo(position, fire);
}

// A new field that belongs to one tween needs its line here, or the next tween to use this
// instance inherits the old value.
void CTweenInstance::ResetForPool()
{
    Settings = STweenSettings{};
    Track = std::monostate{};
    m_serial = 0;
    m_createdFrame = 0;
    m_kind = EKind::None;
    m_parent = nullptr;
    m_items.clear();
    m_lastPlacement = 0.0f;
    m_playing = true;
    m_killed = false;
    m_started = false;
    m_delayPassed = false;
    m_complete = false;
    m_rendered = false;
    m_fresh = true;
    m_delayElapsed = 0.0f;
    m_position = 0.0;
    m_sequenceTime = 0.0f;
    m_completedLoops = 0;
}
}  // namespace Platform
