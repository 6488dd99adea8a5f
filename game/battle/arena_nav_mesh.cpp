/*
 * Builds a flat navigation surface the size of the board and advances the crowd that walks on it.
 * Init must supply the arena before Build, which also sets the rectangle that random positions are
 * drawn from.
 */
#include "game/battle/arena_nav_mesh.h"

#include <array>

#include "game/battle/arena.h"
#include "platform/core/random.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
// The boss's agent is the widest.
constexpr float kMaxAgentRadius = 1.0f;
// Cells lie this far apart, so a board of n cells spans n times it. [Units: wu]
constexpr float kCellSize = 2.0f;
}  // namespace

CArenaNavMesh::CArenaNavMesh()
{
    // The crowd is made over the surface member, which is declared before it and therefore
    // outlives it on destruction.
    Platform::SNavCrowdSettings settings;
    settings.MaxAgentRadius = kMaxAgentRadius;
    crowd = std::make_unique<Platform::CNavCrowd>(surface, settings);
}

CArenaNavMesh::~CArenaNavMesh() = default;

// A 6 × 8 board gives a 12 × 16 floor from (-6, 0, -8) to (6, 0, 8), made of two triangles sharing
// a diagonal. Their corner order makes both normals point up.
bool CArenaNavMesh::Build()
{
    const float width = kCellSize * static_cast<float>(arena->gridWidth);
    const float depth = kCellSize * static_cast<float>(arena->gridHeight);
    rectCorner = glm::vec3(-width / 2.0f, 0.0f, -depth / 2.0f);
    rectSize = glm::vec3(width, 0.0f, depth);
    const glm::vec3 far = rectCorner + rectSize;
    const std::array<glm::vec3, 4> floor = {rectCorner, glm::vec3(rectCorner.x, 0.0f, far.z), far,
                                            glm::vec3(far.x, 0.0f, rectCorner.z)};
    constexpr std::array<int, 6> kTriangles = {0, 1, 2, 0, 2, 3};
    return surface.Build(floor, kTriangles) == Platform::ENavMeshBuildResult::Success;
}

bool CArenaNavMesh::SamplePosition(const glm::vec3& position, glm::vec3& result) const
{
    if (surface.SamplePosition(position, kSampleDistance, result))
        return true;
    result = glm::vec3(0.0f);
    return false;
}

bool CArenaNavMesh::GetRandomPosition(glm::vec3& result) const
{
    // Two separate statements fix the order of the draws; as arguments of one call their order
    // would be unspecified, and a seeded run could differ.
    Platform::CRandom& random = Platform::CRandom::Shared();
    const float x = random.Range(rectCorner.x, rectCorner.x + rectSize.x);
    const float z = random.Range(rectCorner.z, rectCorner.z + rectSize.z);
    return SamplePosition(glm::vec3(x, 0.0f, z), result);
}

void CArenaNavMesh::Tick()
{
    crowd->Update(static_cast<float>(World().Clock().DeltaTime()));
}
}  // namespace Pexora
