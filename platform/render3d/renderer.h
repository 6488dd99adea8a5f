#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/object/component.h"
#include "platform/render3d/material.h"
#include "platform/render3d/material_property_block.h"

namespace Platform
{
class CStaticBatch;
class IGraphicsDevice;

enum class EShadowCastingMode : uint8_t
{
    None = 0,  // casts no shadow
    On = 1,    // drawn and casts a shadow
    TwoSided = 2,
    ShadowsOnly = 3,  // only its shadow is drawn: never seen, since nothing draws shadows yet
};

// What a renderer draws into: the device set up for one camera. Static batches met on the way are
// gathered and drawn once, after every renderer.
class CRenderContext
{
public:
    CRenderContext(IGraphicsDevice& device, std::vector<CStaticBatch*>& batches)
        : m_device(device), m_batches(batches)
    {
    }

    IGraphicsDevice& Device() const { return m_device; }
    // Once per render, however many of its renderers ask.
    void AddStaticBatch(CStaticBatch& batch);

private:
    IGraphicsDevice& m_device;
    std::vector<CStaticBatch*>& m_batches;
};

// Base of everything drawn in the world: its materials, its per-renderer property block and its
// shadow mode. A renderer draws while it is active and enabled and its object's layer is in the
// camera's culling mask.
class CRenderer : public CComponent
{
public:
    EShadowCastingMode ShadowCastingMode() const { return m_shadowCastingMode; }
    void SetShadowCastingMode(EShadowCastingMode mode) { m_shadowCastingMode = mode; }

    // The renderer's own copies; the mesh is drawn once with each.
    CMaterial& AddMaterial(std::string name);
    CMaterial& AddMaterial(const CMaterial& material);
    std::span<CMaterial> Materials() { return m_materials; }
    std::span<const CMaterial> Materials() const { return m_materials; }
    // The first material, or null.
    CMaterial* Material() { return m_materials.empty() ? nullptr : &m_materials.front(); }

    // The block's values override the materials' own until another block is set.
    void SetPropertyBlock(const CMaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(CMaterialPropertyBlock& block) const { block = m_block; }
    const CMaterialPropertyBlock& PropertyBlock() const { return m_block; }
    // The value the renderer draws with: the block's, else its first material's, else 0.
    float GetFloat(int id) const;

    // Every renderer that is active and enabled, in the order it became so.
    static const std::vector<CRenderer*>& ActiveRenderers();

    // Draws it; the base has nothing to draw.
    virtual void Render(CRenderContext& context);

protected:
    void OnActivate() final;
    void OnDeactivate() final;

private:
    EShadowCastingMode m_shadowCastingMode = EShadowCastingMode::On;
    std::vector<CMaterial> m_materials;
    CMaterialPropertyBlock m_block;
};
}  // namespace Platform
