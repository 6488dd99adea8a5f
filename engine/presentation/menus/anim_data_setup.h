#pragma once

#include <glm/vec3.hpp>

#include "engine/foundation/core/ranged_float.h"

namespace VelmoEngine
{
// The ranges a floating text draws its flight from.
struct CAnimDataSetup
{
    RangedFloat angle{-45.0f, 45.0f};  // away from straight up [Units: degrees]
    RangedFloat acceleration{-10.0f, -8.0f};
    RangedFloat animLenght{0.5f, 1.0f};  // [Units: s]
    RangedFloat initialVelocityMod{1.8f, 3.0f};
    RangedFloat animForce{100.0f, 120.0f};
};

// One floating text's flight: a parabola in screen space.
struct SAnimData
{
    glm::vec3 velocity{0.0f};
    float acceleration = 0.0f;
    float animLenght = 0.0f;  // [Units: s]
    float force = 0.0f;       // kept with the flight, not used by it
};
}  // namespace VelmoEngine
