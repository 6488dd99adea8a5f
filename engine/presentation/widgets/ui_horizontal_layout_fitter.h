#pragma once

#include "platform/object/component.h"

namespace VelmoEngine
{
// Keeps its rectangle no wider than its root canvas, and at most its preferred width.
// Sized at its first frame, once its designer width is set and it sits below its canvas.
class CUiHorizontalLayoutFitter : public Platform::CComponent
{
public:
    static constexpr float kDefaultPreferredWidth = 1700.0f;  // [Units: canvas units]

    void SetPreferredWidth(float width) { preferredWidth = width; }
    void UpdateSize();

protected:
    void OnBegin() override { UpdateSize(); }

private:
    float preferredWidth = kDefaultPreferredWidth;
};
}  // namespace VelmoEngine
