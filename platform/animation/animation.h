#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/component.h"

namespace Platform
{
// What a clip does when its time runs past either end.
enum class EWrapMode : uint8_t
{
    None = 0,          // reads as Once
    Once = 1,          // stops and rewinds
    Loop = 2,          // starts over
    ClampForever = 3,  // holds the end and keeps playing
};

// A headless legacy animation player: named clips with their lengths, each with its own time,
// speed and wrap mode, advanced on the game clock while the component is enabled. Nothing is
// drawn; a clip may drive values through its sampler, called with its normalised time whenever the
// clip is sampled (after every advance and on Sample).
class CAnimation : public CComponent
{
public:
    using Sampler = std::function<void(float normalizedTime)>;

    struct SClipState
    {
        std::string Name;
        float Length = 1.0f;  // [Units: s] [Limit: > 0]
        float Time = 0.0f;    // [Units: s]
        float Speed = 1.0f;   // negative plays backwards
        EWrapMode WrapMode = EWrapMode::Once;
        bool Playing = false;
        Sampler Sample;

        float NormalizedTime() const { return Time / Length; }
        void SetNormalizedTime(float normalizedTime) { Time = normalizedTime * Length; }
    };

    // The controller, set up by the object template. A second clip of a name is ignored.
    void AddClip(std::string_view name, float lengthSeconds, Sampler sampler = {});
    // Null for a clip the animation lacks.
    SClipState* State(std::string_view name);
    const SClipState* State(std::string_view name) const;

    // Plays the clip from its current time and stops the others. False for an unknown clip.
    bool Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    // Stops every clip and rewinds it to its start.
    void Stop();
    // Applies every playing clip at its current time.
    void Sample();

protected:
    void Tick() override;

private:
    std::vector<SClipState> m_clips;
};
}  // namespace Platform
