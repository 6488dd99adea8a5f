#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/object/component.h"

namespace Pexora
{
class CArena;

// The navigation surface the units walk on, built from the generated floor, the crowd that steers
// their agents over it, and the battle's point questions: the nearest walkable point and a random
// walkable point on the board.
class CArenaNavMesh : public Platform::CComponent
{
public:
    // How far a point may lie from the mesh to be sampled onto it. [Units: wu]
    static constexpr float kSampleDistance = 10.0f;
    // The boss's agent is the widest. [Units: wu]
    static constexpr float kMaxAgentRadius = 1.0f;
    // Room for every unit of both teams on the largest boards, with their pools grown.
    static constexpr int kMaxAgents = 256;

    CArenaNavMesh();
    ~CArenaNavMesh() override;

    void Init(CArena& owner) { arena = &owner; }
    // Rebuilds the surface from the floor tiles the generator placed. False (logged, the old mesh kept)
    // when no mesh could be made.
    bool Build();
    // The nearest mesh point within 10 units: true with it, or false with the zero vector.
    bool SamplePosition(const glm::vec3& position, glm::vec3& result) const;
    // A uniform point of the board's rectangle (x drawn first), sampled onto the mesh.
    bool GetRandomPosition(glm::vec3& result) const;

    Platform::CNavCrowd& Crowd() { return *crowd; }
    const Platform::CNavMeshSurface& Surface() const { return surface; }

protected:
    // Steers every agent once per frame.
    void Tick() override;

private:
    CArena* arena = nullptr;
    Platform::CNavMeshSurface surface;
    std::unique_ptr<Platform::CNavCrowd> crowd;
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
};
}  // namespace Pexora
