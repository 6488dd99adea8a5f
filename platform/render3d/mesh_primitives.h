#pragma once

#include <memory>

#include "platform/render3d/mesh.h"

namespace Platform
{
// Shared generated meshes, made on first use. Sizes are in world units before scaling.
class CMeshPrimitives
{
public:
    // 1 x 1 x 1, centred.
    static const std::shared_ptr<const CMesh>& Box();
    // Diameter 1, centred.
    static const std::shared_ptr<const CMesh>& Sphere();
    // Diameter 1 and height 2 along y, round ends, centred.
    static const std::shared_ptr<const CMesh>& Capsule();
    // Diameter 1 and height 2 along y, flat ends, centred.
    static const std::shared_ptr<const CMesh>& Cylinder();
    // 1 x 1 in the x-z plane, facing +y.
    static const std::shared_ptr<const CMesh>& Plane();
    // 1 x 1 in the x-y plane, facing -z (towards a camera that looks along +z).
    static const std::shared_ptr<const CMesh>& Quad();
    // The screen from corner (-1, -1) to (1, 1) with texture coordinates 0 to 1, for full-screen passes.
    static const std::shared_ptr<const CMesh>& FullScreenQuad();
};
}  // namespace Platform
