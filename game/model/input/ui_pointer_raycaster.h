#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace Platform
{
class CObject;
}

namespace Pexora
{
// The UI event system's ray cast of every interface element under a screen point.
class IUiPointerRaycaster
{
public:
    virtual ~IUiPointerRaycaster() = default;
    // Appends the objects of all elements under the point (window points) to hits.
    virtual void RaycastAll(const glm::vec2& screenPoint, std::vector<Platform::CObject*>& hits) = 0;
};
}  // namespace Pexora
