#pragma once

#include <glm/glm.hpp>

#include "engine/presentation/tweens/simple_tween.h"

namespace VelmoEngine
{
// Moves the object between two offsets from where it stood at the start.
class CMoveTween final : public SimpleTween
{
public:
    glm::vec3 startPositionOffset{0.0f};
    glm::vec3 endPositionOffset{0.0f};
    Platform::EEase ease = Platform::EEase::Linear;
    int repeatCount = -1;
    bool pingPong = false;
    bool resetOnEnd = true;

    std::unique_ptr<CTween> Clone() const override { return std::make_unique<CMoveTween>(*this); }
    bool ResetOnEnd() const override { return resetOnEnd; }
    void Reset() override;

protected:
    Platform::CTweenHandle StartTween(Platform::CObject& target) override;

private:
    glm::vec3 m_originalLocalPosition{0.0f};
};
}  // namespace VelmoEngine
