#pragma once

#include <span>
#include <vector>

#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CBatchComponent;

// The root of one arena's diorama on the world map.
class CWorldGraphics : public Platform::CComponent
{
public:
    // World units between neighbouring dioramas.
    static constexpr float Width = 4.0f;

    // Every batch component below the given objects, themselves included, in found order.
    static std::vector<CBatchComponent*> ProcessSceneObjects(std::span<Platform::CObject* const> objects);

    // Stored with the template, when it is built.
    void SetBatchComponents(std::vector<CBatchComponent*> components)
    {
        batchComponents = std::move(components);
    }
    const std::vector<CBatchComponent*>& BatchComponents() const { return batchComponents; }

    // Initialises the batch components in list order, then takes the arena's place.
    void Init(EArena worldArena);
    // Slot (arena - 1) along x, turned to face the camera.
    void UpdatePosition();

    EArena Arena() const { return arena; }

private:
    std::vector<CBatchComponent*> batchComponents;
    EArena arena = EArena::None;
};
}  // namespace Pexora
