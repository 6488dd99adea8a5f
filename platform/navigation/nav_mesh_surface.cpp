/*
 * Owns a navigation mesh with its query and keeps the crowds that walk on it in step with
 * rebuilds. Build prepares the new mesh and query on the side, suspends the registered crowds,
 * swaps, and resumes them. SamplePosition answers nearest-point questions through the same query.
 */
#include "platform/navigation/nav_mesh_surface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_crowd.h"

namespace Platform
{
namespace
{
// Upper bound on the nodes one path search may use; a search that runs out ends with a partial
// path.
constexpr int kQueryNodes = 2048;
}

void CNavMeshSurface::SQueryDeleter::operator()(dtNavMeshQuery* query) const
{
    dtFreeNavMeshQuery(query);
}

CNavMeshSurface::~CNavMeshSurface()
{
    // Copy: a crowd unregisters itself while it lets go.
    const std::vector<CNavCrowd*> crowds = m_crowds;
    for (CNavCrowd* crowd : crowds)
        crowd->OnSurfaceDestroyed();
}

const dtQueryFilter& CNavMeshSurface::AllAreas()
{
    // Built once on first use and shared by all surfaces. A default filter accepts polygons with
    // any flag set, which is why BuildNavMesh gives walkable ones flag 1.
    static const dtQueryFilter filter;
    return filter;
}

ENavMeshBuildResult CNavMeshSurface::Build(std::span<const glm::vec3> vertices, std::span<const int> indices)
{
    SNavMeshBuildOutput output = BuildNavMesh(vertices, indices, m_settings);
    std::unique_ptr<dtNavMeshQuery, SQueryDeleter> query;
    if (output.Result == ENavMeshBuildResult::Success)
    {
        query.reset(dtAllocNavMeshQuery());
        if (!query || dtStatusFailed(query->init(output.Mesh.get(), kQueryNodes)))
        {
            output.Result = ENavMeshBuildResult::BuildFailed;
            output.Error = "the mesh query could not be made";
        }
    }
    // Members are untouched up to here, so after a failed build the previous mesh stays in use and
    // the crowds carry on.
    if (output.Result != ENavMeshBuildResult::Success)
    {
        CLog::Error(Format("Navigation mesh not built: {0}", output.Error));
        return output.Result;
    }

    // Crowds let go of the old mesh before it is freed and take up the new one after.
    for (CNavCrowd* crowd : m_crowds)
        crowd->SuspendAgents();
    // The old query points into the old mesh, so it is replaced first.
    m_query = std::move(query);
    m_mesh = std::move(output.Mesh);
    for (CNavCrowd* crowd : m_crowds)
        crowd->ResumeAgents();
    return ENavMeshBuildResult::Success;
}

bool CNavMeshSurface::SamplePosition(const glm::vec3& point, float maxDistance, glm::vec3& result) const
{
    // A NaN distance fails the comparison and is refused; zero is allowed.
    if (!m_query || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance))
        return false;
    // Half sizes of a cube: with maxDistance 1, a mesh point offset by 0.9 in both x and z is
    // inside it yet about 1.27 away, so the distance is tested again below.
    const float halfExtents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested.
    if (dtStatusFailed(m_query->findNearestPoly(&point.x, halfExtents, &AllAreas(), &ref, &nearest.x)) ||
        ref == 0)
        return false;
    // The search box reaches farther than maxDistance into its corners.
    if (glm::distance(point, nearest) > maxDistance)
        return false;
    // Written only on success; on every false the caller's value is left alone.
    result = nearest;
    return true;
}

void CNavMeshSurface::RemoveCrowd(CNavCrowd& crowd)
{
    std::erase(m_crowds, &crowd);
}
}  // namespace Platform
