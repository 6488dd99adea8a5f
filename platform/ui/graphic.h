#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/ui/mesh_modifier.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_material.h"
#include "platform/ui_render/draw_list.h"
#include "platform/ui_render/ui_resources.h"

namespace Platform
{
// Where and how a graphic draws this frame, as the interface walk found it.
struct SGraphicContext
{
    const glm::mat4& ToScreen;  // the rectangle's local units to screen points
    SRect Rect;                 // the graphic's laid-out rectangle, in its local units
    SRect Clip;                 // [Units: screen points]
    float Alpha = 1.0f;         // product of the canvas groups above
    const CUiResources& Resources;
};

// Something an interface object shows: an image or a text. Drawn in its colour times the tint
// that buttons set for their states, times the alpha of the canvas groups above.
class CGraphic : public CUiComponent
{
public:
    ~CGraphic() override;

    const glm::vec4& Color() const { return m_color; }
    void SetColor(const glm::vec4& color) { m_color = color; }
    const glm::vec4& Tint() const { return m_tint; }
    void SetTint(const glm::vec4& tint) { m_tint = tint; }
    // Null: the default look.
    const CUiMaterialRef& Material() const { return m_material; }
    void SetMaterial(CUiMaterialRef material) { m_material = std::move(material); }
    // Whether the pointer hits it.
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    // Whether masks above clip it.
    bool Maskable() const { return m_maskable; }
    void SetMaskable(bool maskable) { m_maskable = maskable; }

    // Called with the vertices of every mesh built; null for none. The modifier must outlive its use
    // or be cleared first.
    const IMeshModifier* MeshModifier() const { return m_meshModifier; }
    void SetMeshModifier(const IMeshModifier* modifier) { m_meshModifier = modifier; }

    // Appends this frame's quads.
    virtual void Populate(const SGraphicContext& context, CDrawList& out) = 0;

protected:
    void OnCreate() override;

    glm::vec4 DrawColor(const SGraphicContext& context) const { return m_color * Multiplier(context); }
    // What the graphic's own colours are multiplied by: tint, material and the groups' alpha.
    glm::vec4 Multiplier(const SGraphicContext& context) const
    {
        const glm::vec4 material = m_material != nullptr ? m_material->Color() : glm::vec4(1.0f);
        return m_tint * material * glm::vec4(1.0f, 1.0f, 1.0f, context.Alpha);
    }
    // One quad from local corners (round the quad) and their UVs; invisible ones are skipped.
    static void AddQuad(const SGraphicContext& context, const std::array<glm::vec2, 4>& corners,
                        const std::array<glm::vec2, 4>& uvs, const glm::vec4& color, EDrawTexture texture,
                        uint32_t id, CDrawList& out);
    // An axis-aligned local rectangle with a UV rectangle.
    static void AddQuad(const SGraphicContext& context, const SRect& rect, const SRect& uv,
                        const glm::vec4& color, EDrawTexture texture, uint32_t id, CDrawList& out);

private:
    glm::vec4 m_color{1.0f};
    glm::vec4 m_tint{1.0f};
    CUiMaterialRef m_material;
    const IMeshModifier* m_meshModifier = nullptr;
    bool m_raycastTarget = true;
    bool m_maskable = true;
};
}  // namespace Platform
