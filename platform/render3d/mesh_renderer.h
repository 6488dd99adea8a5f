#pragma once

#include <memory>

#include "platform/render3d/mesh.h"
#include "platform/render3d/renderer.h"

namespace Platform
{
// Draws a mesh at its object's place with its materials and property block. Once combined into a
// static batch it is drawn as part of the batch, where it stood when it was combined.
class CMeshRenderer : public CRenderer
{
public:
    ~CMeshRenderer() override;

    const std::shared_ptr<const CMesh>& Mesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<const CMesh> mesh) { m_mesh = std::move(mesh); }

    bool IsStaticBatched() const { return m_batch != nullptr; }
    const std::shared_ptr<CStaticBatch>& StaticBatch() const { return m_batch; }

    void Render(CRenderContext& context) override;

private:
    friend class CStaticBatching;

    std::shared_ptr<const CMesh> m_mesh;
    std::shared_ptr<CStaticBatch> m_batch;
};
}  // namespace Platform
