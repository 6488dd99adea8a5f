/*
 * Turns the floor squares of the arena's parts into a walkable mesh, steps the agent crowd over it
 * each frame and snaps points onto it. Init must supply the arena before Build or
 * GetRandomPosition, as both read its generator. The crowd is tied to the surface in the
 * constructor, so it exists before any mesh does.
 */
#include "game/battle/board/arena_nav_mesh.h"

#include "game/battle/arena/arena.h"
#include "game/battle/board/arena_generator.h"
#include "game/battle/board/arena_part.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/object/world.h"

namespace Pexora
{
CArenaNavMesh::CArenaNavMesh()
{
    Platform::SNavCrowdSettings settings;
    settings.MaxAgentRadius = kMaxAgentRadius;
    settings.MaxAgents = kMaxAgents;
    crowd = std::make_unique<Platform::CNavCrowd>(surface, settings);
}

CArenaNavMesh::~CArenaNavMesh() = default;

bool CArenaNavMesh::Build()
{
    // AppendFloor adds to what the arrays already hold, so a second Build without this would carry
    // the old tiles along.
    vertices.clear();
    indices.clear();
    for (const CArenaPart* part : arena->Generator().Parts())
        if (part != nullptr)
            part->AppendFloor(vertices, indices);
    if (indices.empty())
    {
        Platform::CLog::Error("The arena has no floor to walk on", &Object());
        return false;
    }
    return surface.Build(vertices, indices) == Platform::ENavMeshBuildResult::Success;
}

bool CArenaNavMesh::SamplePosition(const glm::vec3& position, glm::vec3& result) const
{
    if (surface.SamplePosition(position, kSampleDistance, result))
        return true;
    // A miss overwrites the result, so only the return value tells it from a real hit at the
    // origin.
    result = glm::vec3(0.0f);
    return false;
}

bool CArenaNavMesh::GetRandomPosition(glm::vec3& result) const
{
    const SArenaRect& rect = arena->Generator().GetArenaRect();
    Platform::CRandom& random = Platform::CRandom::Shared();
    const float x = random.Range(rect.X, rect.X + rect.Width);
    const float z = random.Range(rect.Z, rect.Z + rect.Depth);
    return SamplePosition(glm::vec3(x, 0.0f, z), result);
}

void CArenaNavMesh::Tick()
{
    crowd->Update(static_cast<float>(World().Clock().DeltaTime()));
}
}  // namespace Pexora
