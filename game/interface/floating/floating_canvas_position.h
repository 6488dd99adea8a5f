#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Platform
{
class CCanvas;
}

namespace Pexora
{
class CCameraController;

// Where a world point appears on the canvas, as an anchored position from the canvas's centre with y
// up; zero without a camera or a canvas.
glm::vec2 FloatingCanvasPosition(const CCameraController* camera, const Platform::CCanvas* canvas,
                                 const glm::vec3& world);
}  // namespace Pexora
