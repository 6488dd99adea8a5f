#include "platform/navigation/nav_path_length.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <limits>

#include <glm/geometric.hpp>

namespace Platform
{
namespace
{
constexpr int kMaxCorners = 32;
// The corridor drops corners this near (across the ground) to where the agent stands. [Units: wu]
constexpr float kCornerReach = 0.01f;

glm::vec3 ToVec3(const float* v)
{
    return glm::vec3(v[0], v[1], v[2]);
}

// The same inside test as Detour's clamping of a point onto a polygon: a point inside stays as it is.
bool IsInside(const dtNavMeshQuery& query, dtPolyRef ref, const float* point)
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(query.getAttachedNavMesh()->getTileAndPolyByRef(ref, &tile, &poly)))
        return false;
    float vertices[DT_VERTS_PER_POLYGON * 3];
    for (int i = 0; i < poly->vertCount; ++i)
        dtVcopy(&vertices[i * 3], &tile->verts[poly->verts[i] * 3]);
    return dtPointInPolygon(point, vertices, poly->vertCount);
}
}  // namespace

float CNavPathLength::Of(dtPathCorridor& corridor, const dtNavMeshQuery& query, const dtQueryFilter* filter)
{
    if (m_walked.Matches(corridor))
        return m_walked.Distance;
    float distance = 0.0f;
    if (!OnOnePolygon(corridor, query, distance))
        distance = FromCorners(corridor, query, filter);
    m_walked.Keep(corridor, distance);
    return distance;
}

void CNavPathLength::Forget()
{
    m_walked.Valid = false;
    m_end.Valid = false;
}

// Detour's corners of a one-polygon corridor standing inside its polygon: the start is the agent's own
// point and is dropped, the end is the target clamped onto the polygon, dropped in turn when it is as
// near. Only the clamped end needs the polygon's edges, and it is kept while the target stays.
bool CNavPathLength::OnOnePolygon(const dtPathCorridor& corridor, const dtNavMeshQuery& query,
                                  float& distance)
{
    if (corridor.getPathCount() != 1)
        return false;
    const dtPolyRef ref = corridor.getFirstPoly();
    const float* position = corridor.getPos();
    if (!IsInside(query, ref, position))
        return false;
    const glm::vec3 target = ToVec3(corridor.getTarget());
    if (!m_end.Valid || m_end.Poly != ref || m_end.Target != target)
    {
        glm::vec3 end(0.0f);
        if (dtStatusFailed(query.closestPointOnPolyBoundary(ref, &target.x, &end.x)))
            return false;
        m_end = {true, ref, target, end};
    }
    const bool endDropped = dtVdist2DSqr(&m_end.End.x, position) <= dtSqr(kCornerReach);
    distance = endDropped ? 0.0f : glm::distance(ToVec3(position), m_end.End);
    return true;
}

float CNavPathLength::FromCorners(dtPathCorridor& corridor, const dtNavMeshQuery& query,
                                  const dtQueryFilter* filter) const
{
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    const int count =
        corridor.findCorners(corners, flags, polys, kMaxCorners, const_cast<dtNavMeshQuery*>(&query), filter);
    // The path bends more often than the buffer holds: its length is not known from here.
    if (count != 0 && (flags[count - 1] & DT_STRAIGHTPATH_END) == 0)
        return std::numeric_limits<float>::infinity();
    float distance = 0.0f;
    glm::vec3 from = ToVec3(corridor.getPos());
    for (int i = 0; i < count; ++i)
    {
        const glm::vec3 corner = ToVec3(&corners[i * 3]);
        distance += glm::distance(from, corner);
        from = corner;
    }
    return distance;
}

bool CNavPathLength::SWalked::Matches(const dtPathCorridor& corridor) const
{
    if (!Valid || corridor.getPathCount() != PolyCount || ToVec3(corridor.getPos()) != Position ||
        ToVec3(corridor.getTarget()) != Target)
        return false;
    for (int i = 0; i < PolyCount; ++i)
        if (corridor.getPath()[i] != Polys[i])
            return false;
    return true;
}

void CNavPathLength::SWalked::Keep(const dtPathCorridor& corridor, float distance)
{
    PolyCount = corridor.getPathCount();
    Valid = PolyCount <= kMaxPolys;
    if (!Valid)
        return;
    Position = ToVec3(corridor.getPos());
    Target = ToVec3(corridor.getTarget());
    for (int i = 0; i < PolyCount; ++i)
        Polys[i] = corridor.getPath()[i];
    Distance = distance;
}
}  // namespace Platform
