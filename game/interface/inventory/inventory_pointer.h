#pragma once

#include <glm/vec2.hpp>

namespace Platform
{
class CRectTransform;
}

namespace Pexora
{
class CInputController;

// The pointer in screen points (origin lower left), as the interface places things.
glm::vec2 PointerScreenPoint(const CInputController& input);
// Whether the pointer lies over the rectangle on screen; false while its canvas has no place yet.
bool IsPointerOver(const CInputController& input, const Platform::CRectTransform& rect);
}  // namespace Pexora
