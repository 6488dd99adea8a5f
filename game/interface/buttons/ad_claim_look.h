#pragma once

#include <glm/vec2.hpp>

#include "engine/presentation/widgets/ui_image.h"

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
// The look of a claim button that may ask for a rewarded ad: with the ad icon its label keeps its
// designed place beside it; without, the label is put at zero position and size.
class CAdClaimLook
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiImage icon;
    Platform::CRectTransform* textRect = nullptr;

    // Remembers the label's designed position and size.
    void Init();
    void Repaint(bool adLook);

private:
    glm::vec2 defaultTextAnchoredPosition{0.0f};
    glm::vec2 defaultTextSizeDelta{0.0f};
};
}  // namespace Pexora
