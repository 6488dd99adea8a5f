#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render3d/gpu_resource.h"

namespace Platform
{
struct SMeshVertex
{
    glm::vec3 Position{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    glm::vec2 Uv{0.0f};
    glm::vec4 Color{1.0f};
};

// A part of a mesh's index list. [Units: indices]
struct SIndexRange
{
    uint32_t First = 0;
    uint32_t Count = 0;  // 0: up to the end

    bool operator==(const SIndexRange&) const = default;
};

// Triangles: vertices and three indices per triangle. Outer faces wind counter-clockwise, so the
// cross product of their edges points outwards.
class CMesh
{
public:
    CMesh() = default;
    CMesh(std::vector<SMeshVertex> vertices, std::vector<uint32_t> indices);

    const std::vector<SMeshVertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }
    void SetGeometry(std::vector<SMeshVertex> vertices, std::vector<uint32_t> indices);
    // Every vertex colour multiplied by the tint, so one material can draw several colours.
    void Tint(const glm::vec4& tint);

    // Grows with every change, so a device knows to upload it again.
    uint32_t Version() const { return m_version; }
    CGpuResourceSlot& Gpu() const { return m_gpu; }

private:
    std::vector<SMeshVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    uint32_t m_version = 1;
    mutable CGpuResourceSlot m_gpu;
};
}  // namespace Platform
