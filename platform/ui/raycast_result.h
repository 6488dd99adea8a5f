#pragma once

#include <cstddef>

#include <glm/glm.hpp>

namespace Platform
{
class CCanvas;
class CGraphic;
class CObject;

// One graphic under a screen point. Valid for the frame it was made in.
struct SRaycastResult
{
    CObject* Object = nullptr;  // null: nothing was hit
    CGraphic* Graphic = nullptr;
    CCanvas* Canvas = nullptr;  // the root canvas it is drawn on
    int SortOrder = 0;          // that canvas's
    size_t Depth = 0;           // its place in the drawing order, higher on top
    glm::vec2 ScreenPosition{0.0f};
};
}  // namespace Platform
