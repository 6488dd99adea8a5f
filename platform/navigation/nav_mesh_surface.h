#pragma once

#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/nav_mesh_build_settings.h"
#include "platform/navigation/nav_mesh_builder.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Platform
{
class CNavCrowd;

// A navigation mesh built at run time from world-space triangles, and the point queries on it.
// Crowds made over the surface follow it when it is rebuilt.
class CNavMeshSurface
{
public:
    CNavMeshSurface() = default;
    explicit CNavMeshSurface(const SNavMeshBuildSettings& settings) : m_settings(settings) {}
    CNavMeshSurface(const CNavMeshSurface&) = delete;
    CNavMeshSurface& operator=(const CNavMeshSurface&) = delete;
    ~CNavMeshSurface();

    const SNavMeshBuildSettings& Settings() const { return m_settings; }
    void SetSettings(const SNavMeshBuildSettings& settings) { m_settings = settings; }

    // Replaces the mesh with one built from the triangles (three indices each). On failure the
    // old mesh stays and the reason is logged.
    ENavMeshBuildResult Build(std::span<const glm::vec3> vertices, std::span<const int> indices);
    bool HasMesh() const { return m_mesh != nullptr; }

    // The nearest point of the mesh, any area, no farther than maxDistance from point.
    // False (result untouched) when there is none or no mesh.
    bool SamplePosition(const glm::vec3& point, float maxDistance, glm::vec3& result) const;

    dtNavMesh* Mesh() const { return m_mesh.get(); }
    dtNavMeshQuery* Query() const { return m_query.get(); }
    // Accepts every walkable polygon of every area.
    static const dtQueryFilter& AllAreas();

private:
    friend class CNavCrowd;

    struct SQueryDeleter
    {
        void operator()(dtNavMeshQuery* query) const;
    };

    void AddCrowd(CNavCrowd& crowd) { m_crowds.push_back(&crowd); }
    void RemoveCrowd(CNavCrowd& crowd);

    SNavMeshBuildSettings m_settings;
    std::unique_ptr<dtNavMesh, SNavMeshDeleter> m_mesh;
    std::unique_ptr<dtNavMeshQuery, SQueryDeleter> m_query;
    std::vector<CNavCrowd*> m_crowds;
};
}  // namespace Platform
