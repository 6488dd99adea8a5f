#pragma once

#include <cstdint>

namespace Pexora
{
class CUnitBase;

// The looping ambient sound of a unit kind while it fights.
class CUnitSound
{
public:
    static constexpr float kFadeOutSeconds = 0.5f;

    explicit CUnitSound(CUnitBase& unit) : unit(unit) {}

    // Starts the kind's ambient loop, if it has one, after fading out a loop still playing.
    void PlaySound();
    // Fades the loop out and forgets it at once.
    void Release();
    bool IsPlaying() const { return source != 0; }

private:
    CUnitBase& unit;
    uint32_t source = 0;
};
}  // namespace Pexora
