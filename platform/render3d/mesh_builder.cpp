/*
 * Gathers transformed copies of meshes into one vertex list and one index list, which Build moves
 * into a new mesh.
 */
#include "platform/render3d/mesh_builder.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Platform
{
void CMeshBuilder::Add(const CMesh& part, const glm::mat4& transform, const glm::vec4& tint)
{
    // A part's indices count from 0, so they are shifted by the vertices already present: after a
    // 24-vertex box, index 2 becomes 26.
    const auto first = static_cast<uint32_t>(m_vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling. It
    // needs an invertible matrix, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring matrix turns the faces inside out; swapping two corners keeps them facing out.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (SMeshVertex vertex : part.Vertices())
    {
        vertex.Position = glm::vec3(transform * glm::vec4(vertex.Position, 1.0f));
        vertex.Normal = glm::normalize(normalMatrix * vertex.Normal);
        vertex.Color *= tint;
        m_vertices.push_back(vertex);
    }
    const std::vector<uint32_t>& indices = part.Indices();
    // Leftover indices that do not fill a triangle are dropped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        m_indices.push_back(first + indices[i]);
        m_indices.push_back(first + indices[mirrored ? i + 2 : i + 1]);
        m_indices.push_back(first + indices[mirrored ? i + 1 : i + 2]);
    }
}

std::shared_ptr<CMesh> CMeshBuilder::Build()
{
    auto mesh = std::make_shared<CMesh>(std::move(m_vertices), std::move(m_indices));
    // A moved-from vector has no guaranteed contents, so clearing makes the empty state certain.
    m_vertices.clear();
    m_indices.clear();
    return mesh;
}
}  // namespace Platform
