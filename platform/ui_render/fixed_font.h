#pragma once

#include "platform/ui_render/font.h"

namespace Platform
{
// Measures every glyph alike and draws none: stands in when no font file can be opened, and
// gives tests metrics that are easy to reckon with.
class CFixedFont final : public IFont
{
public:
    static constexpr float kBaseSize = 10.0f;    // [Units: px]
    static constexpr float kAdvance = 5.0f;      // [Units: px at kBaseSize]
    static constexpr float kAscent = 8.0f;       // [Units: px at kBaseSize]
    static constexpr float kLineHeight = 12.0f;  // [Units: px at kBaseSize]

    // Shared by whatever measures text with no interface system running.
    static const CFixedFont& Shared();

    float BaseSize() const override { return kBaseSize; }
    float Ascent() const override { return kAscent; }
    float LineHeight() const override { return kLineHeight; }
    SGlyphMetrics Glyph(char32_t codePoint) const override;
    bool Rasterise(char32_t, SGlyphBitmap&) const override { return false; }
};
}  // namespace Platform
