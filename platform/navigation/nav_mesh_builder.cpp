/*
 * Turns a triangle soup into a Detour navigation mesh in one call, keeping no state between calls.
 * BuildNavMesh first checks settings and geometry, then derives a Recast configuration in voxels,
 * lets BuildPolyMesh run the Recast steps, and packs the resulting polygons into a single tile for
 * Detour. Each stage relies on the checks before it, and a failure at any stage returns a result
 * code with a reason and no mesh. Intermediate Recast objects sit in owning pointers, so early
 * returns free them.
 */
#include "platform/navigation/nav_mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <vector>

#include "platform/core/format.h"

namespace Platform
{
namespace
{
static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "vertices are handed to Recast as packed floats");

// Keeps Recast's last error line so a failed build can say why.
class CRecastContext : public rcContext
{
public:
    const std::string& LastError() const { return m_lastError; }

protected:
    // A later error overwrites an earlier one; warnings and progress messages are dropped. The
    // text is copied because the message buffer belongs to the caller.
    void doLog(const rcLogCategory category, const char* message, const int length) override
    {
        if (category == RC_LOG_ERROR)
            m_lastError.assign(message, static_cast<size_t>(length));
    }

private:
    std::string m_lastError;
};

// The free function is part of the type, so the deleter holds no state and each owning pointer
// knows at compile time which Recast call releases it.
template <typename T, void (*Free)(T*)>
struct SRecastDeleter
{
    void operator()(T* object) const { Free(object); }
};

using CHeightfield = std::unique_ptr<rcHeightfield, SRecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CCompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, SRecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using CContourSet = std::unique_ptr<rcContourSet, SRecastDeleter<rcContourSet, rcFreeContourSet>>;
using CPolyMesh = std::unique_ptr<rcPolyMesh, SRecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using CPolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, SRecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

bool IsPositiveFinite(float value)
{
    return std::isfinite(value) && value > 0.0f;
}

// An empty string means the settings are usable. The first broken rule is the one reported.
std::string CheckSettings(const SNavMeshBuildSettings& s)
{
    // MakeConfig divides by both sizes, so zero, infinity or NaN here would spoil the conversions
    // to int there.
    if (!IsPositiveFinite(s.CellSize) || !IsPositiveFinite(s.CellHeight))
        return "cell size and cell height must be above 0";
    if (!IsPositiveFinite(s.AgentHeight) || !std::isfinite(s.AgentRadius) || s.AgentRadius < 0.0f ||
        !std::isfinite(s.AgentMaxClimb) || s.AgentMaxClimb < 0.0f)
        return "agent height must be above 0, radius and climb not below 0";
    // The negated range also refuses NaN, which fails both comparisons.
    if (!(s.AgentMaxSlope >= 0.0f && s.AgentMaxSlope < 90.0f))
        return "agent slope must be in [0, 90) degrees";
    if (s.VertsPerPoly < 3 || s.VertsPerPoly > DT_VERTS_PER_POLYGON)
        return Format("vertices per polygon must be in [3, {0}]", DT_VERTS_PER_POLYGON);
    if (!std::isfinite(s.RegionMinSize) || !std::isfinite(s.RegionMergeSize) ||
        !std::isfinite(s.EdgeMaxLength) || !std::isfinite(s.EdgeMaxError) ||
        !std::isfinite(s.DetailSampleDistance) || !std::isfinite(s.DetailSampleMaxError))
        return "region, edge and detail settings must be finite";
    return {};
}

// Answers like CheckSettings. It guards the raw pointers given to Recast: at least one vertex,
// whole triangles, and indices that stay inside the vertex array.
std::string CheckGeometry(std::span<const glm::vec3> vertices, std::span<const int> indices)
{
    if (vertices.empty() || indices.empty())
        return "no triangles given";
    if (indices.size() % 3 != 0)
        return Format("{0} indices do not make whole triangles", indices.size());
    for (const glm::vec3& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return "a vertex is not a finite number";
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    for (const int index : indices)
        if (index < 0 || static_cast<size_t>(index) >= vertices.size())
            return Format("index {0} is outside the {1} vertices", index, vertices.size());
    return {};
}

rcConfig MakeConfig(const SNavMeshBuildSettings& s, std::span<const glm::vec3> vertices)
{
    // Fields not set below stay zero, among them the border size, which a single-tile mesh does
    // not need and which matches the 0 passed to rcBuildRegions.
    rcConfig cfg{};
    cfg.cs = s.CellSize;
    cfg.ch = s.CellHeight;
    cfg.walkableSlopeAngle = s.AgentMaxSlope;
    // Rounding goes against the agent, so voxels never promise more room than it has. With the
    // default cells, height 1.02 is 20.4 cells and becomes 21, climb 0.33 is 6.6 and becomes 6,
    // and radius 0.45 is 4.5 and becomes 5.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / s.CellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.AgentMaxClimb / s.CellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / s.CellSize));
    cfg.maxEdgeLen = static_cast<int>(s.EdgeMaxLength / s.CellSize);
    cfg.maxSimplificationError = s.EdgeMaxError;
    // The settings give a side length while Recast wants an area in cells: 8 becomes 64 and 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(s.RegionMinSize * s.RegionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.RegionMergeSize * s.RegionMergeSize);
    cfg.maxVertsPerPoly = s.VertsPerPoly;
    // Zero turns height sampling off in Recast. The default 6 cells of 0.1 give a sample every 0.6
    // units, while a setting of 0.5 gives 0.
    cfg.detailSampleDist = s.DetailSampleDistance < 0.9f ? 0.0f : s.CellSize * s.DetailSampleDistance;
    cfg.detailSampleMaxError = s.CellHeight * s.DetailSampleMaxError;
    // The bounds cover every vertex, even one no triangle uses, so a stray far vertex enlarges the
    // grid. An extent of 10 x 14 units at cell size 0.1 makes 100 x 140 cells.
    rcCalcBounds(&vertices[0].x, static_cast<int>(vertices.size()), cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

SNavMeshBuildOutput Fail(ENavMeshBuildResult result, std::string error)
{
    SNavMeshBuildOutput output;
    output.Result = result;
    output.Error = std::move(error);
    return output;
}

// Recast steps, from triangles to the detailed polygon mesh. Answers false with ctx's error set.
bool BuildPolyMesh(CRecastContext& ctx, const rcConfig& cfg, std::span<const glm::vec3> vertices,
                   std::span<const int> indices, rcPolyMesh& polyMesh, rcPolyMeshDetail& detailMesh)
{
    const float* verts = &vertices[0].x;
    const int vertexCount = static_cast<int>(vertices.size());
    const int triangleCount = static_cast<int>(indices.size() / 3);

    CHeightfield heightfield(rcAllocHeightfield());
    if (!heightfield ||
        !rcCreateHeightfield(&ctx, *heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    // Triangles start as unwalkable and the next call marks those within the slope limit. Steep
    // ones are still rasterised, so walls take up space and block the agent.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertexCount, indices.data(), triangleCount,
                            areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, vertexCount, indices.data(), areas.data(), triangleCount,
                              *heightfield, cfg.walkableClimb))
        return false;
    // The order counts: this filter can make low obstacles walkable when they can be stepped onto,
    // and the two after it take the mark away at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *heightfield);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *heightfield);

    CCompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *heightfield, *compact))
        return false;
    // The compact form has its own copy of the spans, so the larger structure is released before
    // the memory-hungry steps that follow.
    heightfield.reset();
    // Erosion comes before regions are formed, so the mesh already stands off from walls by the
    // agent's radius. rcBuildRegions needs the distance field computed just before it.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) || !rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return false;

    CContourSet contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, polyMesh))
        return false;
    // Heights are sampled from the compact heightfield, which therefore has to live until this
    // last step.
    return rcBuildPolyMeshDetail(&ctx, polyMesh, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 detailMesh);
}
}  // namespace

void SNavMeshDeleter::operator()(dtNavMesh* mesh) const
{
    dtFreeNavMesh(mesh);
}

SNavMeshBuildOutput BuildNavMesh(std::span<const glm::vec3> vertices, std::span<const int> indices,
                                 const SNavMeshBuildSettings& settings)
{
    // Both checks must pass before MakeConfig, which divides by the cell sizes and reads the first
    // vertex.
    if (std::string error = CheckSettings(settings); !error.empty())
        return Fail(ENavMeshBuildResult::InvalidSettings, std::move(error));
    if (std::string error = CheckGeometry(vertices, indices); !error.empty())
        return Fail(ENavMeshBuildResult::InvalidGeometry, std::move(error));

    const rcConfig cfg = MakeConfig(settings, vertices);
    CRecastContext ctx;
    // These two outlive BuildPolyMesh because the Detour parameters below point straight into
    // their arrays.
    CPolyMesh polyMesh(rcAllocPolyMesh());
    CPolyMeshDetail detailMesh(rcAllocPolyMeshDetail());
    if (!polyMesh || !detailMesh || !BuildPolyMesh(ctx, cfg, vertices, indices, *polyMesh, *detailMesh))
        return Fail(ENavMeshBuildResult::BuildFailed,
                    ctx.LastError().empty() ? "out of memory" : ctx.LastError());
    // Recast can succeed with no polygons at all. Caught here, the caller gets a precise result;
    // dtCreateNavMeshData would refuse an empty mesh with a plain false.
    if (polyMesh->npolys == 0)
        return Fail(ENavMeshBuildResult::NoWalkableArea,
                    "no walkable surface (are the triangles facing up and wide enough for the agent?)");

    // Walkable polygons get flag 1 so the default query filter accepts them.
    for (int i = 0; i < polyMesh->npolys; ++i)
        polyMesh->flags[i] = polyMesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    // Zeroed fields mean no off-mesh connections and a tile at grid position 0, 0.
    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detailMesh->meshes;
    params.detailVerts = detailMesh->verts;
    params.detailVertsCount = detailMesh->nverts;
    params.detailTris = detailMesh->tris;
    params.detailTriCount = detailMesh->ntris;
    // Detour takes these in world units, unlike the voxel counts in cfg, so they come from the
    // settings unrounded.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentMaxClimb;
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    // Polygon vertices are stored as whole cells from bmin; these sizes let Detour turn them back
    // into world positions.
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree lets box searches such as findNearestPoly skip most polygons of the
    // tile.
    params.buildBvTree = true;

    // The packed block is a copy allocated by Detour, so it must be released with dtFree until a
    // mesh has taken it over.
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return Fail(ENavMeshBuildResult::BuildFailed,
                    "Detour could not pack the polygon mesh (too many vertices?)");
    std::unique_ptr<dtNavMesh, SNavMeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh)
    {
        dtFree(data);
        return Fail(ENavMeshBuildResult::BuildFailed, "out of memory");
    }
    // The flag makes the mesh free the block together with its tile. A failed init has not taken
    // ownership, so the block is freed by hand.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA)))
    {
        dtFree(data);
        return Fail(ENavMeshBuildResult::BuildFailed, "Detour rejected the mesh data");
    }
    SNavMeshBuildOutput output;
    output.Result = ENavMeshBuildResult::Success;
    output.Mesh = std::move(mesh);
    return output;
}
}  // namespace Platform
