#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/object/life_token.h"
#include "platform/ui/clickable.h"

namespace VelmoEngine
{
// A button whose states tint every graphic under its target graphic, not only the target itself.
class CMultiGraphicButton : public Platform::CClickable
{
public:
    // The graphics it tints; found at its first frame.
    const std::vector<Platform::CHandle<Platform::CGraphic>>& GraphicTargets() const
    {
        return graphicTargets;
    }

protected:
    void OnBegin() override;
    void LateTick() override;
    // Cross-fades all of them, alpha included, on unscaled time.
    void OnStateTransition(Platform::ESelectionState state, bool instant) override;

private:
    static glm::vec4 StateColor(const Platform::SColorBlock& colors, Platform::ESelectionState state);
    void ApplyFade(float t);

    std::vector<Platform::CHandle<Platform::CGraphic>> graphicTargets;
    std::vector<glm::vec4> fadeFrom;
    glm::vec4 fadeTo{1.0f};
    float fadeElapsed = 0.0f;
    float fadeDuration = 0.0f;
};
}  // namespace VelmoEngine
