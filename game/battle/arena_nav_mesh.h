#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArena;

// The navigation surface the units walk on, the crowd that steers their agents over it, and the point
// questions of the battle: the nearest walkable point and a random walkable point on the board.
class CArenaNavMesh : public Platform::CComponent
{
public:
    // How far a point may lie from the mesh to be sampled onto it. [Units: wu]
    static constexpr float kSampleDistance = 10.0f;

    CArenaNavMesh();
    ~CArenaNavMesh() override;

    void Init(CArena& owner) { arena = &owner; }
    // Rebuilds the surface over the board's floor. False (logged) when no mesh could be made.
    bool Build();
    // The nearest mesh point within 10 units: true with it, or false with the zero vector.
    bool SamplePosition(const glm::vec3& position, glm::vec3& result) const;
    // A random point of the board (x drawn first) sampled onto the mesh.
    bool GetRandomPosition(glm::vec3& result) const;

    Platform::CNavCrowd& Crowd() { return *crowd; }

protected:
    // Steers every agent once per frame, before the units read where they are.
    void Tick() override;

private:
    CArena* arena = nullptr;
    Platform::CNavMeshSurface surface;
    std::unique_ptr<Platform::CNavCrowd> crowd;
    // The board's floor in the ground plane: x and z of its corner and its size. [Units: wu]
    glm::vec3 rectCorner{0.0f};
    glm::vec3 rectSize{0.0f};
};
}  // namespace Pexora
