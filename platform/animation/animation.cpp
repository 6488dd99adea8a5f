/*
 * Moves named clips along the world's clock and hands their normalised time to their samplers.
 * Play only chooses which clip is flagged as playing; Tick then advances the flagged clips,
 * applies their wrap modes and ends with one Sample pass.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/object/world.h"

namespace Platform
{
void CAnimation::AddClip(std::string_view name, float lengthSeconds, Sampler sampler)
{
    if (State(name) != nullptr)
        return;
    SClipState clip;
    clip.Name = std::string(name);
    // A zero or negative length becomes 1 s, because normalising and looping both divide by it.
    clip.Length = lengthSeconds > 0.0f ? lengthSeconds : 1.0f;
    clip.Sample = std::move(sampler);
    m_clips.push_back(std::move(clip));
}

CAnimation::SClipState* CAnimation::State(std::string_view name)
{
    for (SClipState& clip : m_clips)
        if (clip.Name == name)
            return &clip;
    return nullptr;
}

const CAnimation::SClipState* CAnimation::State(std::string_view name) const
{
    return const_cast<CAnimation*>(this)->State(name);
}

bool CAnimation::Play(std::string_view name)
{
    SClipState* played = State(name);
    if (played == nullptr)
        return false;
    // Times are left alone, so a clip interrupted by another resumes where it was when played
    // again.
    for (SClipState& clip : m_clips)
        clip.Playing = &clip == played;
    return true;
}

bool CAnimation::IsPlaying(std::string_view name) const
{
    const SClipState* clip = State(name);
    return clip != nullptr && clip->Playing;
}

void CAnimation::Stop()
{
    for (SClipState& clip : m_clips)
    {
        clip.Playing = false;
        clip.Time = 0.0f;
    }
}

void CAnimation::Sample()
{
    // The clamp covers a time set from outside beyond the clip's ends. An empty sampler is
    // skipped, since calling it would throw.
    for (const SClipState& clip : m_clips)
        if (clip.Playing && clip.Sample)
            clip.Sample(std::clamp(clip.NormalizedTime(), 0.0f, 1.0f));
}

void CAnimation::Tick()
{
    const auto delta = static_cast<float>(World().Clock().DeltaTime());
    for (SClipState& clip : m_clips)
    {
        if (!clip.Playing)
            continue;
        clip.Time += delta * clip.Speed;
        // Both ends count as inside, so a clip exactly at its length keeps playing until a later
        // advance passes it.
        if (clip.Time >= 0.0f && clip.Time <= clip.Length)
            continue;
        switch (clip.WrapMode)
        {
            case EWrapMode::Loop:
                // Rounding down wraps both ways: with length 2, time 5 becomes 1 and time -0.5
                // becomes 1.5.
                clip.Time -= std::floor(clip.Time / clip.Length) * clip.Length;
                break;
            case EWrapMode::ClampForever:
                clip.Time = std::clamp(clip.Time, 0.0f, clip.Length);
                break;
            case EWrapMode::None:
            case EWrapMode::Once:
                clip.Time = std::clamp(clip.Time, 0.0f, clip.Length);
                // The end must be sampled here, before the rewind, because the closing Sample
                // skips clips that no longer play.
                if (clip.Sample)
                    clip.Sample(clip.NormalizedTime());
                clip.Playing = false;
                clip.Time = 0.0f;
                break;
        }
    }
    Sample();
}
}  // namespace Platform
