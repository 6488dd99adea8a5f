#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/presentation/effects/shake_impulse.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// Shakes its object (a child of a camera) by the sum of any number of independent impulses,
// clamped per axis, as an offset of its local position and optionally a roll. Runs on the
// unscaled clock, so a paused game still shakes.
class CCameraShakerBase : public Platform::CComponent
{
public:
    static constexpr size_t kInitialImpulseCapacity = 25;
    // How fast the object glides home and the roll follows, per second of real time.
    static constexpr float kFollowRate = 10.0f;
    static constexpr float kRandomStartRange = 1000.0f;

    // Starts an impulse; the answer stops it early.
    std::string Shake(float pDuration, float pShakeSpeed, float pMagnitude);
    // Stops the last impulse started with this handle; nothing when none is running.
    void StopShaker(const std::string& pShaker);
    void StopAllShakes() { impulses.clear(); }
    // The live impulses' summed offset, scaled by the axes' factors but not clamped. Drops
    // impulses that have run their time.
    glm::vec2 GetCurrentShakeForce();
    size_t ImpulseCount() const { return impulses.size(); }

    bool shakeRotation = false;
    float rotationModificator = 100.0f;  // roll per unit of horizontal offset [Units: degrees]
    glm::vec3 shakeAxsesModificator{1.0f};
    glm::vec3 clamp{1.0f};

protected:
    void OnCreate() override;
    void LateTick() override;

private:
    double Now() const;
    // Drops the impulses that have run their time.
    glm::vec2 SumLiveOffsets();

    glm::vec3 originalPosition{0.0f};
    std::vector<SShakeImpulse> impulses;
};
}  // namespace VelmoEngine
