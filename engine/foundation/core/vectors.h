/*
 * Names common glm vectors as compile-time constants, with y pointing up in both sets and z
 * pointing forward in the 3D one. Being constexpr static members, they are implicitly inline and
 * need no definition in a source file.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace VelmoEngine
{
struct CVector2
{
    static constexpr glm::vec2 zero{0.0f, 0.0f};
    static constexpr glm::vec2 one{1.0f, 1.0f};
    static constexpr glm::vec2 right{1.0f, 0.0f};
    static constexpr glm::vec2 left{-1.0f, 0.0f};
    static constexpr glm::vec2 up{0.0f, 1.0f};
    static constexpr glm::vec2 down{0.0f, -1.0f};
    // Half on each axis, not a vector of length 0.5: its length is about 0.707.
    static constexpr glm::vec2 half{0.5f, 0.5f};
};

struct CVector3
{
    static constexpr glm::vec3 zero{0.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 one{1.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 right{1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 left{-1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 up{0.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 down{0.0f, -1.0f, 0.0f};
    static constexpr glm::vec3 back{0.0f, 0.0f, -1.0f};
    static constexpr glm::vec3 forward{0.0f, 0.0f, 1.0f};
    static constexpr glm::vec3 half{0.5f, 0.5f, 0.5f};
};
}  // namespace VelmoEngine
