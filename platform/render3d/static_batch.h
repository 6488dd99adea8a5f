#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/object/life_token.h"
#include "platform/render3d/material.h"
#include "platform/render3d/mesh.h"

namespace Platform
{
class CMeshRenderer;
class CObject;
class CRenderContext;

// Meshes of static renderers that draw alike, merged into one mesh under a root. Each renderer keeps
// its part of the indices: while it is hidden or disabled its part is skipped, and a renderer that is
// destroyed leaves the batch.
class CStaticBatch
{
public:
    CStaticBatch(std::shared_ptr<const CMesh> mesh, CMaterial material, CObject* root);

    const CMesh& Mesh() const { return *m_mesh; }
    const CMaterial& Material() const { return m_material; }
    size_t MemberCount() const { return m_members.size(); }

    void Add(CMeshRenderer& renderer, SIndexRange range);
    void Forget(const CMeshRenderer& renderer);
    // The parts of the members that show, neighbouring parts in one draw.
    void Draw(CRenderContext& context) const;

private:
    struct SMember
    {
        CMeshRenderer* Renderer;
        SIndexRange Range;
    };

    std::shared_ptr<const CMesh> m_mesh;
    CMaterial m_material;
    CHandle<CObject> m_root;
    bool m_hasRoot;
    std::vector<SMember> m_members;
};

// Merges static objects' meshes for drawing, like the platform's static batching: renderers on the
// given objects that share a layer, a shadow mode and a material that draws alike become one batch
// (or several, of at most kMaxVertices vertices each). The merged mesh lies in the root's space, so
// moving the root moves the batch; without a root it lies in the world.
class CStaticBatching
{
public:
    static constexpr size_t kMaxVertices = 64000;

    // Skipped: renderers without a mesh, with other than one material, with their own property block
    // (they differ from the others) and those batched already. Returns the number of batches made.
    static size_t Combine(std::span<CObject* const> objects, CObject* root);
};
}  // namespace Platform
