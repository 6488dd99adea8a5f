#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Platform
{
// One vertex of a graphic's mesh as a modifier sees it: its place in the graphic's local units and the
// second texture coordinates a material may read.
struct SUiMeshVertex
{
    glm::vec3 Position{0.0f};
    glm::vec4 Uv1{0.0f};
};

// Rewrites a graphic's vertices each time the graphic builds its mesh. The vertices come four a quad,
// each quad round from its lower left corner (lower left, upper left, upper right, lower right).
class IMeshModifier
{
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::span<SUiMeshVertex> vertices) const = 0;
};

struct SDrawQuad;

// Hands the quads a graphic has just drawn to its modifier in the graphic's local units and keeps the
// second coordinates it writes. `scratch` is reused from call to call.
void ApplyMeshModifier(const IMeshModifier& modifier, const glm::mat4& toScreen, std::span<SDrawQuad> quads,
                       std::vector<SUiMeshVertex>& scratch);
}  // namespace Platform
