/*
 * Wires up the world map's generator and movement, either of which may be absent.
 */
#include "game/model/world/world.h"

#include "game/model/world/world_generator.h"
#include "game/model/world/world_movement.h"
#include "platform/object/object.h"

namespace Pexora
{
void CWorld::Init(const SWorldContext& worldContext)
{
    // Stored before the children initialise, because both read it through Context() in their own
    // Init.
    context = worldContext;
    generator = GetComponentInChildren<CWorldGenerator>(true);
    movement = GetComponentInChildren<CWorldMovement>(true);
    if (generator != nullptr)
        generator->Init(*this);
    if (movement != nullptr)
        movement->Init(*this);
}
}  // namespace Pexora
