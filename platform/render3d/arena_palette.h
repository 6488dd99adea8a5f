#pragma once

#include <glm/vec4.hpp>

#include "platform/render3d/placeholder_kinds.h"

namespace Platform
{
// The colours of one arena's placeholder art.
struct SArenaPalette
{
    glm::vec4 Ground;
    glm::vec4 GroundAlt;  // every other tile variant, so the floor reads as tiles
    glm::vec4 Wall;
    glm::vec4 WallTop;
    glm::vec4 Outskirt;
    glm::vec4 Prop;
    glm::vec4 Accent;      // flowers, signs, slime, lava
    float AccentEmission;  // 0 to 1: how much the accent shines by itself
};

// The palette of an arena; None and unknown values get the garden's.
const SArenaPalette& ArenaPalette(EArtArena arena);
}  // namespace Platform
