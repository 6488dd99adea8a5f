/*
 * Lets a modifier work on quads already in screen space: corners go back to local units, the
 * modifier runs once over them all, and its second texture coordinates are copied into the quads.
 */
#include "platform/ui/mesh_modifier.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "platform/ui_render/draw_list.h"

namespace Platform
{
void ApplyMeshModifier(const IMeshModifier& modifier, const glm::mat4& toScreen, std::span<SDrawQuad> quads,
                       std::vector<SUiMeshVertex>& scratch)
{
    scratch.clear();
    const glm::mat4 toLocal = glm::inverse(toScreen);
    for (const SDrawQuad& quad : quads)
        for (size_t corner = 0; corner < quad.Positions.size(); ++corner)
        {
            const glm::vec4 local = toLocal * glm::vec4(quad.Positions[corner], 0.0f, 1.0f);
            scratch.push_back({glm::vec3(local), quad.Uvs1[corner]});
        }
    modifier.ModifyMesh(scratch);
    // The modifier gets a span and cannot change the vertex count, so walking the quads in the
    // same order matches each vertex to its corner. Changed positions are dropped.
    size_t vertex = 0;
    for (SDrawQuad& quad : quads)
        for (glm::vec4& uv : quad.Uvs1)
            uv = scratch[vertex++].Uv1;
}
}  // namespace Platform
