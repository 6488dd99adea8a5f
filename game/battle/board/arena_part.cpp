/*
 * Sets up a tile's batch component and, for ground tiles, writes the tile as two triangles into
 * arrays shared by the whole floor.
 */
#include "game/battle/board/arena_part.h"

#include "game/model/graphics/batch_component.h"
#include "platform/object/object.h"

namespace Pexora
{
void CArenaPart::Init()
{
    batch = GetComponentInChildren<CBatchComponent>(true);
    if (batch != nullptr)
        batch->Init();
}

void CArenaPart::AppendFloor(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const
{
    if (type != EArenaPart::Ground)
        return;
    const glm::vec3 centre = Transform().Position();
    constexpr float kHalf = kTileSize / 2.0f;
    // Indices count from the vertices already present: for the second tile first is 4, so its
    // triangles are 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    vertices.emplace_back(centre.x - kHalf, centre.y, centre.z - kHalf);
    vertices.emplace_back(centre.x - kHalf, centre.y, centre.z + kHalf);
    vertices.emplace_back(centre.x + kHalf, centre.y, centre.z + kHalf);
    vertices.emplace_back(centre.x + kHalf, centre.y, centre.z - kHalf);
    // Wound so that (b - a) x (c - a) points up.
    for (int corner : {0, 1, 2, 0, 2, 3})
        indices.push_back(first + corner);
}
}  // namespace Pexora
