#pragma once

#include <span>

#include <glm/glm.hpp>

#include "platform/object/component.h"

namespace Platform
{
class CImage;
}

namespace Pexora
{
// One vertex of an interface image's mesh, as far as the second coordinates need it.
struct SUiMeshVertex
{
    glm::vec3 Position{0.0f};
    glm::vec4 Uv1{0.0f};
};

// Writes second texture coordinates running 0 to 1 across the whole image beside it (along the fill
// for a simple image), so a material can draw effects over the full image whatever the sprite's own
// coordinates are.
class CUiSecondUv final : public Platform::CComponent
{
public:
    static constexpr size_t kSlicedVertexCount = 36;
    static constexpr size_t kQuadVertexCount = 4;

    // Designer data: the image beside it.
    Platform::CImage* image = nullptr;

    // A mesh with fewer vertices than its image type makes is left as it is.
    void ModifyMesh(std::span<SUiMeshVertex> vertices) const;

private:
    static void ModifySliced(std::span<SUiMeshVertex> vertices);
    static void ModifyQuad(std::span<SUiMeshVertex> vertices, float fill);
};
}  // namespace Pexora
