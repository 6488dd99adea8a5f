#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/model/config/enum_table.h"
#include "platform/object/component.h"

namespace Pexora
{
class CBatchComponent;

#define PEXORA_EARENAPART(X) X(None, 0) X(Wall, 1) X(Corner, 2) X(Ground, 3)
PEXORA_ENUM(EArenaPart, int32_t, PEXORA_EARENAPART)

// A tile template of the arena's surroundings: a wall, a corner or a piece of floor.
class CArenaPart : public Platform::CComponent
{
public:
    // Ids of one kind start at the kind × this.
    static constexpr int kIdsPerType = 1000;
    // A tile covers a square of this side, like a board cell. [Units: wu]
    static constexpr float kTileSize = 2.0f;

    EArenaPart type = EArenaPart::None;
    int id = 0;  // tells the templates apart

    // Finds its batch component.
    void Init();
    // The id of a template from its kind and its index among the arena's tiles.
    static constexpr int MakeId(EArenaPart kind, int index) { return index + ToInt(kind) * kIdsPerType; }
    void RefreshId(int index) { id = MakeId(type, index); }
    // A ground tile adds the square it covers to the walkable floor; walls and corners add nothing.
    void AppendFloor(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const;

    CBatchComponent* Batch() const { return batch; }

private:
    CBatchComponent* batch = nullptr;
};

// A tile template the arena configs may name: its path, kind and id. Probability and Priority are
// designer values nothing reads.
struct SArenaPartInfo
{
    EArenaPart Type = EArenaPart::None;
    std::string Part;
    int Id = 0;
    float Probability = 0.0f;
    int Priority = 100;
};
}  // namespace Pexora
