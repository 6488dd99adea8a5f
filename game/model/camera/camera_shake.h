#pragma once

#include "game/model/camera/camera_component.h"

namespace Platform
{
class CTransform;
}

namespace Pexora
{
// Shakes the camera with Perlin noise that decays from full to nothing in 2 s of game time.
class CCameraShake : public CCameraComponent
{
public:
    static constexpr float Amplitude = 7.0f;  // [Units: degrees at full noise]
    static constexpr float Frequency = 3.0f;
    static constexpr float kDecayPerSecond = 0.5f;

    // Designer data: the transform that is rotated.
    void SetTarget(Platform::CTransform* shaken) { target = shaken; }

    void UpdateComponent() override { UpdateNoise(); }
    void UpdateNoise();
    // A unit's hit adds noise; the total never exceeds 1.
    void AddNoise(float intensity);

    float TargetNoise() const { return targetNoise; }

private:
    Platform::CTransform* target = nullptr;
    float targetNoise = 0.0f;
};
}  // namespace Pexora
