/*
 * Describes a preset that runs an image's colour from startColor to endColor, with loops, ease and
 * reset set per preset; SimpleTween does the playing, pausing and completing.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/presentation/tweens/simple_tween.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CImage;
}

namespace VelmoEngine
{
// Tweens the colour of the image on the tweener's object.
class CColorTween final : public SimpleTween
{
public:
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    Platform::EEase ease = Platform::EEase::Linear;
    int repeatCount = -1;
    bool pingPong = false;
    bool resetOnEnd = true;

    // Copies the tweener pointer and handles along with the settings, so Init must run on the copy
    // before it plays.
    std::unique_ptr<CTween> Clone() const override { return std::make_unique<CColorTween>(*this); }
    void Init(CTweener& pTweener) override;
    bool ResetOnEnd() const override { return resetOnEnd; }
    void Reset() override;

protected:
    Platform::CTweenHandle StartTween(Platform::CObject& target) override;

private:
    Platform::CHandle<Platform::CImage> m_tweenerImage;
    glm::vec4 m_originalColor{1.0f};
};
}  // namespace VelmoEngine
