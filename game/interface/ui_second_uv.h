#pragma once

#include <span>

#include <glm/glm.hpp>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/mesh_modifier.h"

namespace Platform
{
class CImage;
}

namespace Pexora
{
using Platform::SUiMeshVertex;

// Writes second texture coordinates running 0 to 1 across the whole image beside it (along the fill
// for a simple image), so a material can draw effects over the full image whatever the sprite's own
// coordinates are.
class CUiSecondUv final : public Platform::CComponent, public Platform::IMeshModifier
{
public:
    static constexpr size_t kSlicedVertexCount = 36;
    static constexpr size_t kQuadVertexCount = 4;

    // Designer data: the image beside it (found there when left empty).
    Platform::CImage* image = nullptr;

    // A mesh with fewer vertices than its image type makes is left as it is.
    void ModifyMesh(std::span<SUiMeshVertex> vertices) const override;

protected:
    // The image builds its mesh through the modifier only while the modifier is active.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    static void ModifySliced(std::span<SUiMeshVertex> vertices);
    static void ModifyQuad(std::span<SUiMeshVertex> vertices, float fill);

    Platform::CHandle<Platform::CImage> attached;  // the image this modifier is set on
};
}  // namespace Pexora
