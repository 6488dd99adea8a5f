#pragma once

#include <cstdint>

namespace Platform
{
// Outcome of building a navigation mesh.
enum class ENavMeshBuildResult : uint8_t
{
    None = 0,
    Success = 1,
    InvalidSettings = 2,
    InvalidGeometry = 3,
    NoWalkableArea = 4,
    BuildFailed = 5,
};

// How a navigation mesh is voxelised and simplified. Lengths are in world units; the defaults suit
// a small arena of about 10 x 14 units walked by agents of radius 0.4.
struct SNavMeshBuildSettings
{
    float CellSize = 0.1f;     // horizontal voxel size
    float CellHeight = 0.05f;  // vertical voxel size
    float AgentRadius = 0.4f;  // walls and edges are kept this far away
    float AgentHeight = 1.0f;  // least clearance under a ceiling
    float AgentMaxClimb = 0.3f;
    float AgentMaxSlope = 45.0f;  // degrees
    float RegionMinSize = 8.0f;   // cells per side; smaller islands are dropped
    float RegionMergeSize = 20.0f;
    float EdgeMaxLength = 12.0f;
    float EdgeMaxError = 1.3f;          // cells
    int VertsPerPoly = 6;               // 3 to 6
    float DetailSampleDistance = 6.0f;  // cells; below 0.9 no height detail is sampled
    float DetailSampleMaxError = 1.0f;  // cell heights
};
}  // namespace Platform
