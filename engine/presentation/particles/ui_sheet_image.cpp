/*
 * Draws the image as a single quad with the given texture coordinates, or as a plain image while
 * none are set.
 */
#include "engine/presentation/particles/ui_sheet_image.h"

namespace VelmoEngine
{
void CUiSheetImage::Populate(const Platform::SGraphicContext& context, Platform::CDrawList& out)
{
    if (!uvs)
    {
        Platform::CImage::Populate(context, out);
        return;
    }
    const Platform::SRect& rect = context.Rect;
    // Without a sprite that can be found the quad is still drawn, with the white texture in the
    // draw colour.
    const bool hasSprite =
        Sprite() != Platform::kNoSprite && context.Resources.Sprites().Find(Sprite()) != nullptr;
    AddQuad(context,
            {rect.Min, glm::vec2(rect.Min.x, rect.Max.y), rect.Max, glm::vec2(rect.Max.x, rect.Min.y)}, *uvs,
            DrawColor(context), hasSprite ? Platform::EDrawTexture::Sprite : Platform::EDrawTexture::White,
            Sprite(), out);
}
}  // namespace VelmoEngine
