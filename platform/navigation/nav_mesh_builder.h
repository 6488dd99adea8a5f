#pragma once

#include <memory>
#include <span>
#include <string>

#include <glm/vec3.hpp>

#include "platform/navigation/nav_mesh_build_settings.h"

class dtNavMesh;

namespace Platform
{
struct SNavMeshDeleter
{
    void operator()(dtNavMesh* mesh) const;
};

struct SNavMeshBuildOutput
{
    ENavMeshBuildResult Result = ENavMeshBuildResult::None;
    std::string Error;  // why the build failed, empty on success
    std::unique_ptr<dtNavMesh, SNavMeshDeleter> Mesh;
};

// Voxelises world-space triangles and turns the walkable surface into a single-tile Detour mesh.
// A triangle is walkable when (b - a) x (c - a) points up within the slope limit.
SNavMeshBuildOutput BuildNavMesh(std::span<const glm::vec3> vertices, std::span<const int> indices,
                                 const SNavMeshBuildSettings& settings);
}  // namespace Platform
