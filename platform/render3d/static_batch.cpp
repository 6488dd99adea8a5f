/*
 * Combine sorts eligible renderers into groups that can share a draw, then bakes each group's
 * meshes into one or more merged meshes, with vertices moved into the root's space. Each renderer
 * is recorded with the index range its mesh takes up. At draw time the batch walks those ranges in
 * the order they were added, leaves out members that should not show, and places the result with
 * the root's current transform.
 */
#include "platform/render3d/static_batch.h"

#include <glm/mat4x4.hpp>

#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/render3d/graphics_device.h"
#include "platform/render3d/mesh_builder.h"
#include "platform/render3d/mesh_renderer.h"

namespace Platform
{
// m_hasRoot remembers whether a root was given, because a null handle later could mean either no
// root or a root that has been destroyed.
CStaticBatch::CStaticBatch(std::shared_ptr<const CMesh> mesh, CMaterial material, CObject* root)
    : m_mesh(std::move(mesh)), m_material(std::move(material)), m_root(root), m_hasRoot(root != nullptr)
{
}

void CStaticBatch::Add(CMeshRenderer& renderer, SIndexRange range)
{
    m_members.push_back({&renderer, range});
}

// Members are plain pointers that Draw dereferences, so a renderer has to be forgotten before it
// goes away. The merged mesh keeps its indices; that range is just no longer drawn.
void CStaticBatch::Forget(const CMeshRenderer& renderer)
{
    std::erase_if(m_members, [&](const SMember& member) { return member.Renderer == &renderer; });
}

void CStaticBatch::Draw(CRenderContext& context) const
{
    glm::mat4 model(1.0f);
    if (m_hasRoot)
    {
        const CObject* root = m_root.Get();
        if (root == nullptr)
            return;  // the batch went with its root
        model = root->Transform().LocalToWorld();
    }
    SIndexRange pending;
    // Draws the collected run, if there is one, and empties it. An empty run occurs before the
    // first visible member and when no member shows.
    const auto flush = [&]
    {
        if (pending.Count > 0)
            context.Device().DrawMesh(*m_mesh, model, m_material, 0, nullptr, pending);
        pending = {};
    };
    for (const SMember& member : m_members)
    {
        const CMeshRenderer& renderer = *member.Renderer;
        if (!renderer.IsActiveAndEnabled() || renderer.ShadowCastingMode() == EShadowCastingMode::ShadowsOnly)
            continue;
        // Extends the run only if this range starts exactly where the run ends. With ranges 0-35,
        // 36-71 and 72-107, all visible, one draw covers 108 indices; with the middle one hidden,
        // 72 does not follow 36 and two draws result.
        if (pending.Count > 0 && pending.First + pending.Count == member.Range.First)
            pending.Count += member.Range.Count;
        else
        {
            flush();
            pending = member.Range;
        }
    }
    flush();
}

namespace
{
struct SGroup
{
    std::vector<CMeshRenderer*> Renderers;
};

// The exactly-one-material condition is what lets SameGroup and Combine read Materials()[0]
// without checking, and the mesh condition lets Combine dereference Mesh().
bool CanBatch(const CMeshRenderer& renderer)
{
    return !renderer.IsDestroyed() && renderer.Mesh() && renderer.Materials().size() == 1 &&
           renderer.PropertyBlock().IsEmpty() && !renderer.IsStaticBatched();
}

bool SameGroup(const CMeshRenderer& a, const CMeshRenderer& b)
{
    return a.Object().Layer() == b.Object().Layer() && a.ShadowCastingMode() == b.ShadowCastingMode() &&
           a.Materials()[0].DrawsLike(b.Materials()[0]);
}
}  // namespace

size_t CStaticBatching::Combine(std::span<CObject* const> objects, CObject* root)
{
    std::vector<SGroup> groups;
    std::vector<CMeshRenderer*> found;
    for (CObject* object : objects)
    {
        if (object == nullptr || object->IsDestroyed())
            continue;
        found.clear();
        object->GetComponents<CMeshRenderer>(found);
        for (CMeshRenderer* renderer : found)
        {
            if (!CanBatch(*renderer))
                continue;
            SGroup* group = nullptr;
            // Comparing with the group's first renderer is enough, as a group receives its first
            // member as soon as it is created.
            for (SGroup& candidate : groups)
                if (SameGroup(*candidate.Renderers.front(), *renderer))
                    group = &candidate;
            if (group == nullptr)
                group = &groups.emplace_back();
            group->Renderers.push_back(renderer);
        }
    }

    const glm::mat4 toRoot = root != nullptr ? root->Transform().WorldToLocal() : glm::mat4(1.0f);
    size_t made = 0;
    for (const SGroup& group : groups)
    {
        size_t next = 0;
        while (next < group.Renderers.size())
        {
            CMeshBuilder builder;
            std::vector<std::pair<CMeshRenderer*, SIndexRange>> parts;
            for (; next < group.Renderers.size(); ++next)
            {
                CMeshRenderer& renderer = *group.Renderers[next];
                const CMesh& mesh = *renderer.Mesh();
                // The limit is tested only once the builder holds something, so a mesh that
                // exceeds it alone still gets a batch and each pass consumes at least one
                // renderer. Meshes of 30000, 30000 and 10000 vertices give one batch of 60000 and
                // one of 10000.
                if (!builder.IsEmpty() && builder.VertexCount() + mesh.Vertices().size() > kMaxVertices)
                    break;
                // Read before the mesh is added, since the index count at this point is where its
                // part begins.
                const auto first = static_cast<uint32_t>(builder.IndexCount());
                builder.Add(mesh, toRoot * renderer.Transform().LocalToWorld());
                parts.emplace_back(&renderer,
                                   SIndexRange{first, static_cast<uint32_t>(mesh.Indices().size())});
            }
            auto batch =
                std::make_shared<CStaticBatch>(builder.Build(), parts.front().first->Materials()[0], root);
            for (const auto& [renderer, range] : parts)
            {
                batch->Add(*renderer, range);
                renderer->m_batch = batch;
            }
            ++made;
        }
    }
    return made;
}
}  // namespace Platform
