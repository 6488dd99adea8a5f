#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/effects/material.h"
#include "platform/object/component.h"
#include "platform/render/material_properties.h"

namespace Platform
{
enum class EShadowCastingMode : uint8_t
{
    None = 0,  // casts no shadow
    On = 1,    // drawn and casts a shadow
    TwoSided = 2,
    ShadowsOnly = 3,  // only its shadow is drawn
};

// Draws a mesh with its materials; headless, it keeps what would be drawn: whether it is on (the
// component's enabled flag), its shadow mode, its materials and its property block.
class CRenderer : public CComponent
{
public:
    EShadowCastingMode ShadowCastingMode() const { return m_shadowCastingMode; }
    void SetShadowCastingMode(EShadowCastingMode mode) { m_shadowCastingMode = mode; }

    CMaterial& AddMaterial(std::string name);
    std::span<CMaterial> Materials() { return m_materials; }
    std::span<const CMaterial> Materials() const { return m_materials; }

    // The block's values override the materials' own until another block is set.
    void SetPropertyBlock(const CMaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(CMaterialPropertyBlock& block) const { block = m_block; }
    // The value the renderer draws with: the block's, else its first material's, else 0.
    float GetFloat(int id) const;

private:
    EShadowCastingMode m_shadowCastingMode = EShadowCastingMode::On;
    std::vector<CMaterial> m_materials;
    CMaterialPropertyBlock m_block;
};
}  // namespace Platform
