#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render3d/mesh.h"

namespace Platform
{
// Puts several meshes together into one, each moved by its own matrix and tinted, so a figure made of
// parts draws in one call.
class CMeshBuilder
{
public:
    void Add(const CMesh& part, const glm::mat4& transform, const glm::vec4& tint = glm::vec4(1.0f));
    size_t VertexCount() const { return m_vertices.size(); }
    size_t IndexCount() const { return m_indices.size(); }
    bool IsEmpty() const { return m_indices.empty(); }

    // Hands the geometry over; the builder starts empty again.
    std::shared_ptr<CMesh> Build();

private:
    std::vector<SMeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};
}  // namespace Platform
