/*
 * Replaces or recolours a mesh's geometry, raising the version each time so that an older upload
 * can be recognised.
 */
#include "platform/render3d/mesh.h"

namespace Platform
{
CMesh::CMesh(std::vector<SMeshVertex> vertices, std::vector<uint32_t> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices))
{
}

void CMesh::SetGeometry(std::vector<SMeshVertex> vertices, std::vector<uint32_t> indices)
{
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    ++m_version;
}

void CMesh::Tint(const glm::vec4& tint)
{
    for (SMeshVertex& vertex : m_vertices)
        vertex.Color *= tint;
    // Raised even when the tint is white or the mesh is empty.
    ++m_version;
}
}  // namespace Platform
