/*
 * Accumulates spin in a stored rotation and writes it over the part's local rotation; Reset
 * returns both to identity.
 */
#include "game/battle/projectiles/projectile_rotation.h"

#include "platform/object/object.h"

namespace Pexora
{
void CProjectileRotation::Turn(float deltaSeconds)
{
    // At speed 0.5 a 0.1 s frame turns the part by 18 degrees.
    const float degrees = speed * 360.0f * deltaSeconds;
    rotation = rotation * glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
    Transform().SetLocalRotation(rotation);
}

void CProjectileRotation::Reset()
{
    rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    Transform().SetLocalRotation(rotation);
}
}  // namespace Pexora
