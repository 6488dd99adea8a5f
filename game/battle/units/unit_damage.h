#pragma once

#include <glm/vec3.hpp>

namespace Pexora
{
class CUnitBase;

// One hit: who dealt it and where its spark plays.
struct SUnitDamage
{
    CUnitBase* Unit = nullptr;
    glm::vec3 Position{0.0f};
};
}  // namespace Pexora
