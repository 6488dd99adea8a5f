#pragma once

#include <cstdint>

#include "platform/ui/graphic.h"
#include "platform/ui_render/sprite_catalogue.h"

namespace Platform
{
enum class EImageType : uint8_t
{
    None = 0,    // reads as Simple
    Simple = 1,  // the sprite stretched over the rectangle
    Sliced = 2,  // nine pieces: corners kept, edges and centre stretched
    Filled = 3,  // only FillAmount of it, by FillMethod
};

enum class EFillMethod : uint8_t
{
    None = 0,  // reads as Horizontal
    Horizontal = 1,
    Vertical = 2,
    Radial360 = 3,  // a pie round the centre
};

// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, any
// side for radial ones (the direction from the centre).
enum class EFillOrigin : uint8_t
{
    None = 0,  // reads as Left, Bottom and Top for the three methods
    Left = 1,
    Right = 2,
    Bottom = 3,
    Top = 4,
};

// An image: a sprite (or plain colour) drawn simple, sliced or partly filled.
class CImage : public CGraphic
{
public:
    uint32_t Sprite() const { return m_sprite; }
    void SetSprite(uint32_t sprite) { m_sprite = sprite; }
    EImageType Type() const { return m_type; }
    void SetType(EImageType type) { m_type = type; }
    EFillMethod FillMethod() const { return m_fillMethod; }
    void SetFillMethod(EFillMethod method) { m_fillMethod = method; }
    EFillOrigin FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(EFillOrigin origin) { m_fillOrigin = origin; }
    // Radial fills only.
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    // [Limit: 0..1]
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    // Sizes the rectangle to the sprite's pixels (one canvas unit each); nothing for no sprite.
    void SetNativeSize();

    void Populate(const SGraphicContext& context, CDrawList& out) override;

private:
    void PopulateSliced(const SGraphicContext& context, const SRect& rect, const SSprite& sprite,
                        const glm::vec4& color, CDrawList& out) const;
    void PopulateFilled(const SGraphicContext& context, const SRect& rect, EDrawTexture texture,
                        const glm::vec4& color, CDrawList& out) const;
    void PopulateRadial(const SGraphicContext& context, const SRect& rect, EDrawTexture texture,
                        const glm::vec4& color, CDrawList& out) const;

    uint32_t m_sprite = kNoSprite;
    EImageType m_type = EImageType::Simple;
    EFillMethod m_fillMethod = EFillMethod::Horizontal;
    EFillOrigin m_fillOrigin = EFillOrigin::None;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.0f;
};
}  // namespace Platform
