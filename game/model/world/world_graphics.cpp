/*
 * Collects a diorama's batch components when its template is built and, once the arena is known,
 * initialises them and puts the diorama in its place in the row. The arena has to be set before
 * UpdatePosition, which computes the place from it.
 */
#include "game/model/world/world_graphics.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/model/graphics/batch_component.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace Pexora
{
namespace
{
constexpr size_t kBatchComponentsCapacity = 100;
}  // namespace

std::vector<CBatchComponent*> CWorldGraphics::ProcessSceneObjects(std::span<Platform::CObject* const> objects)
{
    std::vector<CBatchComponent*> found;
    found.reserve(kBatchComponentsCapacity);
    for (const Platform::CObject* object : objects)
        if (object != nullptr)
            object->GetComponentsInChildren(found, true);
    return found;
}

void CWorldGraphics::Init(EArena worldArena)
{
    arena = worldArena;
    for (CBatchComponent* batch : batchComponents)
        batch->Init();
    UpdatePosition();
}

void CWorldGraphics::UpdatePosition()
{
    // Arena values start at 1 for the first slot: value 3 gives slot 2 and, at a width of 4, x =
    // 8.
    const float slot = static_cast<float>(ToInt(arena) - 1);
    Transform().SetPosition(glm::vec3(slot * Width, 0.0f, 0.0f));
    Transform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f)));
}
}  // namespace Pexora
