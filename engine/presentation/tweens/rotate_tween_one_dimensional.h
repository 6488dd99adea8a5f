#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/presentation/tweens/simple_tween.h"

namespace VelmoEngine
{
// Spins the object on from a start rotation by a number of degrees per run, whole turns and more,
// evenly and on the game clock. It keeps its angle when it ends. Euler angles in degrees.
class CRotateTweenOneDimensional final : public SimpleTween
{
public:
    glm::vec3 startRotation{0.0f};
    glm::vec3 rotationSpeed{0.0f};  // [Units: degrees per run]
    int repeatCount = -1;

    std::unique_ptr<CTween> Clone() const override
    {
        return std::make_unique<CRotateTweenOneDimensional>(*this);
    }
    bool IgnoreTimescale() const override { return false; }
    bool ResetOnEnd() const override { return false; }
    void Reset() override;

protected:
    Platform::CTweenHandle StartTween(Platform::CObject& target) override;

private:
    glm::quat m_originalLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
}  // namespace VelmoEngine
