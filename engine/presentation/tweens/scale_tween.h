#pragma once

#include <glm/glm.hpp>

#include "engine/presentation/tweens/simple_tween.h"

namespace VelmoEngine
{
// Scales the object between two factors of the scale it had at the start.
class CScaleTween final : public SimpleTween
{
public:
    glm::vec3 startScale{1.0f};
    glm::vec3 endScale{1.0f};
    Platform::EEase ease = Platform::EEase::Linear;
    int repeatCount = -1;
    bool pingPong = false;
    bool resetOnEnd = true;

    std::unique_ptr<CTween> Clone() const override { return std::make_unique<CScaleTween>(*this); }
    bool ResetOnEnd() const override { return resetOnEnd; }
    void Reset() override;

protected:
    Platform::CTweenHandle StartTween(Platform::CObject& target) override;

private:
    glm::vec3 m_originalLocalScale{1.0f};
};
}  // namespace VelmoEngine
