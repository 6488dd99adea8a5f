#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/presentation/tweens/simple_tween.h"

namespace VelmoEngine
{
// Turns the object from one rotation to another by the shortest way. Euler angles in degrees.
class CRotateTween final : public SimpleTween
{
public:
    glm::vec3 startRotation{0.0f};
    glm::vec3 endRotation{0.0f};
    int repeatCount = -1;
    bool pingPong = false;
    bool resetOnEnd = true;

    std::unique_ptr<CTween> Clone() const override { return std::make_unique<CRotateTween>(*this); }
    bool ResetOnEnd() const override { return resetOnEnd; }
    void Reset() override;

protected:
    Platform::CTweenHandle StartTween(Platform::CObject& target) override;

private:
    glm::quat m_originalLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
}  // namespace VelmoEngine
