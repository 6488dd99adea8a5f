/*
 * Turns a graphic's local shapes into screen-space quads for the draw list, stamping each with the
 * context's clip rectangle. The rectangle form of AddQuad builds its corners and hands them to the
 * corner form.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/ui_math.h"

namespace Platform
{
CGraphic::~CGraphic()
{
    Release(&SUiSlots::Graphic, this);
}

void CGraphic::OnCreate()
{
    CUiComponent::OnCreate();
    Claim(&SUiSlots::Graphic, this);
}

void CGraphic::AddQuad(const SGraphicContext& context, const std::array<glm::vec2, 4>& corners,
                       const std::array<glm::vec2, 4>& uvs, const glm::vec4& color, EDrawTexture texture,
                       uint32_t id, CDrawList& out)
{
    if (color.a <= 0.0f)
        return;
    SDrawQuad quad;
    for (size_t i = 0; i < corners.size(); ++i)
        quad.Positions[i] = TransformPoint(context.ToScreen, corners[i]);
    quad.Uvs = uvs;
    quad.Color = color;
    quad.Clip = context.Clip;
    quad.Texture = texture;
    quad.Id = id;
    out.Add(quad);
}

void CGraphic::AddQuad(const SGraphicContext& context, const SRect& rect, const SRect& uv,
                       const glm::vec4& color, EDrawTexture texture, uint32_t id, CDrawList& out)
{
    // Both lists start at Min and go by the upper left, Max and the lower right, so each corner
    // keeps its UV.
    AddQuad(context,
            {rect.Min, glm::vec2(rect.Min.x, rect.Max.y), rect.Max, glm::vec2(rect.Max.x, rect.Min.y)},
            {uv.Min, glm::vec2(uv.Min.x, uv.Max.y), uv.Max, glm::vec2(uv.Max.x, uv.Min.y)}, color, texture,
            id, out);
}
}  // namespace Platform
