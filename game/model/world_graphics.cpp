/*
 * Places an arena's diorama in the world map's row: Init stores the arena, then UpdatePosition
 * derives the spot from it.
 */
#include "game/model/world_graphics.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object/transform.h"

namespace Pexora
{
void CWorldGraphics::Init(EArena worldArena)
{
    arena = worldArena;
    UpdatePosition();
}

void CWorldGraphics::UpdatePosition()
{
    // Value 1 stands at x = 0 and value 6 at 5 * 4 = 20.
    const float slot = static_cast<float>(ToInt(arena) - 1);
    Transform().SetPosition(glm::vec3(slot * Width, 0.0f, 0.0f));
    Transform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
}
}  // namespace Pexora
