/*
 * Turns an image component into textured quads for a draw list. Populate looks up the sprite,
 * falls back to a white texture when there is none, and picks a path by image type: one quad, up
 * to nine border pieces, a cropped quad or a fan of triangles. The fill paths work in fractions of
 * the unit square, which serve both as places in the rectangle and as texture coordinates, so a
 * partial fill uncovers the picture without squeezing it.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_system.h"

namespace Platform
{
namespace
{
constexpr SRect kFullUv{{0.0f, 0.0f}, {1.0f, 1.0f}};

// A point given as fractions of the rectangle.
glm::vec2 At(const SRect& rect, glm::vec2 fraction)
{
    return rect.Min + fraction * rect.Size();
}

// Where a ray from the centre of the unit square, at an angle clockwise from straight up, leaves
// the square. [Units: angle in degrees]
glm::vec2 SquareEdgePoint(float degrees)
{
    // Dividing 0.5 by the larger component stretches the ray until it meets a side. At 45 degrees
    // the direction is about (0.71, 0.71), the reach 0.71 and the result the corner (1, 1); at 90
    // degrees it is (1, 0.5). Sine and cosine are never both zero, so the divisor isn't either.
    const float radians = glm::radians(degrees);
    const glm::vec2 direction(std::sin(radians), std::cos(radians));
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::vec2(0.5f) + direction * reach;
}

// Angles run clockwise from straight up, as SquareEdgePoint reads them; Top and None share the
// default of 0.
float RadialStartDegrees(EFillOrigin origin)
{
    switch (origin)
    {
        case EFillOrigin::Right:
            return 90.0f;
        case EFillOrigin::Bottom:
            return 180.0f;
        case EFillOrigin::Left:
            return 270.0f;
        default:
            return 0.0f;
    }
}
}  // namespace

void CImage::SetFillAmount(float amount)
{
    // PopulateRadial relies on this range: its sweep must not pass 360 degrees, or the fan would
    // overlap itself.
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void CImage::SetNativeSize()
{
    const CUiSystem* system = CUiSystem::Current();
    // No drawing context is passed in here, so the catalogue comes from the current interface
    // system; if there is none, the size stays as it was.
    const SSprite* sprite = system != nullptr ? system->Resources().Sprites().Find(m_sprite) : nullptr;
    if (sprite != nullptr && RectTransform() != nullptr)
        RectTransform()->SetSize(glm::vec2(sprite->Size));
}

void CImage::Populate(const SGraphicContext& context, CDrawList& out)
{
    const SRect& rect = context.Rect;
    const SSprite* sprite = m_sprite != kNoSprite ? context.Resources.Sprites().Find(m_sprite) : nullptr;
    const EDrawTexture texture = sprite != nullptr ? EDrawTexture::Sprite : EDrawTexture::White;
    const glm::vec4 color = DrawColor(context);
    switch (m_type)
    {
        case EImageType::Sliced:
            // With no borders only the centre piece would have any area, so one quad gives the
            // same picture.
            if (sprite != nullptr && sprite->Border != glm::vec4(0.0f))
                PopulateSliced(context, rect, *sprite, color, out);
            else
                AddQuad(context, rect, kFullUv, color, texture, m_sprite, out);
            break;
        case EImageType::Filled:
            PopulateFilled(context, rect, texture, color, out);
            break;
        default:
            AddQuad(context, rect, kFullUv, color, texture, m_sprite, out);
            break;
    }
}

void CImage::PopulateSliced(const SGraphicContext& context, const SRect& rect, const SSprite& sprite,
                            const glm::vec4& color, CDrawList& out) const
{
    // Borders keep their pixel size (one canvas unit each) and shrink together when the
    // rectangle is smaller than both borders of an axis.
    glm::vec2 low(sprite.Border.x, sprite.Border.y);
    glm::vec2 high(sprite.Border.z, sprite.Border.w);
    const glm::vec2 size = glm::abs(rect.Size());
    // Both borders of an axis shrink by one factor, so their proportion holds: borders of 30 and
    // 10 on a width of 20 become 15 and 5, and the centre column vanishes.
    for (int axis = 0; axis < 2; ++axis)
        if (const float borders = low[axis] + high[axis]; borders > size[axis] && borders > 0.0f)
        {
            low[axis] *= size[axis] / borders;
            high[axis] *= size[axis] / borders;
        }
    const glm::vec2 spriteSize(sprite.Size);
    const std::array<glm::vec2, 4> edges{rect.Min, rect.Min + low, rect.Max - high, rect.Max};
    // The texture is cut at the full borders even when the drawn ones have shrunk, so a corner is
    // then scaled down, not cropped.
    const std::array<glm::vec2, 4> uvEdges{
        glm::vec2(0.0f), glm::vec2(sprite.Border.x, sprite.Border.y) / spriteSize,
        glm::vec2(1.0f) - glm::vec2(sprite.Border.z, sprite.Border.w) / spriteSize, glm::vec2(1.0f)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const SRect piece{{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}};
            if (piece.IsEmpty())
                continue;
            const SRect uv{{uvEdges[column].x, uvEdges[row].y}, {uvEdges[column + 1].x, uvEdges[row + 1].y}};
            AddQuad(context, piece, uv, color, EDrawTexture::Sprite, m_sprite, out);
        }
}

void CImage::PopulateFilled(const SGraphicContext& context, const SRect& rect, EDrawTexture texture,
                            const glm::vec4& color, CDrawList& out) const
{
    if (m_fillAmount <= 0.0f)
        return;
    if (m_fillMethod == EFillMethod::Radial360)
    {
        PopulateRadial(context, rect, texture, color, out);
        return;
    }
    const int axis = m_fillMethod == EFillMethod::Vertical ? 1 : 0;
    // An origin that does not belong to the method's axis, None included, fills from the low side.
    const bool fromHigh = m_fillOrigin == (axis == 0 ? EFillOrigin::Right : EFillOrigin::Top);
    SRect uv = kFullUv;
    // With an amount of 0.25, a fill from the right covers x from 0.75 to 1, and one from the left
    // 0 to 0.25.
    if (fromHigh)
        uv.Min[axis] = 1.0f - m_fillAmount;
    else
        uv.Max[axis] = m_fillAmount;
    AddQuad(context, {At(rect, uv.Min), At(rect, uv.Max)}, uv, color, texture, m_sprite, out);
}

void CImage::PopulateRadial(const SGraphicContext& context, const SRect& rect, EDrawTexture texture,
                            const glm::vec4& color, CDrawList& out) const
{
    // A fan from the centre through the boundary points: where the sweep starts, the square's
    // corners it passes, and where it ends. Worked out on the unit square, which is also the UV.
    const float start = RadialStartDegrees(m_fillOrigin);
    const float sweep = m_fillAmount * 360.0f;
    const float direction = m_fillClockwise ? 1.0f : -1.0f;
    std::array<float, 4> corners{};
    size_t cornerIndex = 0;
    // Each corner becomes its distance along the sweep. Starting at 90 degrees clockwise, the
    // corner at 45 gives -45 + 720 = 675, and so 315. The 720 keeps the dividend positive, as fmod
    // would otherwise return a negative remainder.
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        corners[cornerIndex++] = std::fmod((corner - start) * direction + 720.0f, 360.0f);
    std::sort(corners.begin(), corners.end());
    // Six places are enough for the start, four corners and the end.
    std::array<float, 6> offsets{};  // degrees along the sweep
    size_t count = 0;
    offsets[count++] = 0.0f;
    // The strict comparison leaves out a corner lying exactly at the end, which would add a
    // triangle without area. Half a turn from the top gives 0, 45, 135, 180, hence three
    // triangles.
    for (const float offset : corners)
        if (offset < sweep)
            offsets[count++] = offset;
    offsets[count++] = sweep;

    const glm::vec2 centre(0.5f);
    for (size_t i = 0; i + 1 < count; ++i)
    {
        const glm::vec2 from = SquareEdgePoint(start + direction * offsets[i]);
        const glm::vec2 to = SquareEdgePoint(start + direction * offsets[i + 1]);
        // The last point is repeated to make a triangle out of a four-cornered quad.
        AddQuad(context, {At(rect, centre), At(rect, from), At(rect, to), At(rect, to)},
                {centre, from, to, to}, color, texture, m_sprite, out);
    }
}
}  // namespace Platform
