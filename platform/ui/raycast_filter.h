#pragma once

#include <glm/glm.hpp>

namespace Platform
{
// A component that narrows where the pointer hits the graphics of its object and of the objects
// below it (an overlay that lets touches through a hole, for instance).
class IRaycastFilter
{
public:
    virtual ~IRaycastFilter() = default;
    // [Units: screen points, origin at the lower left]
    virtual bool IsRaycastLocationValid(glm::vec2 screenPoint) const = 0;
};
}  // namespace Platform
