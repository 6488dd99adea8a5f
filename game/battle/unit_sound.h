#pragma once

namespace VelmoEngine
{
class IAudioSourceHandler;
}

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
    // Fades the loop out, stopping it when the fade ends, and forgets it at once.
    void Release();
    bool IsPlaying() const { return source != nullptr; }

private:
    CUnitBase& unit;
    VelmoEngine::IAudioSourceHandler* source = nullptr;
};
}  // namespace Pexora
