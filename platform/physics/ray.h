#pragma once

#include <glm/vec3.hpp>

namespace Platform
{
class CCollider;

struct SRay
{
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};  // need not be normalised
};

struct SRaycastHit
{
    glm::vec3 Point{0.0f};
    float Distance = 0.0f;  // from the ray's origin along its direction
    CCollider* Collider = nullptr;
};
}  // namespace Platform
