#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui_render/rect.h"

namespace Platform
{
// How one glyph sits on the line, at the font's base size.
struct SGlyphMetrics
{
    float Advance = 0.0f;  // pen movement to the next glyph [Units: px at BaseSize]
    SRect Cell;            // the glyph's drawn cell, relative to the pen on the baseline (y up)
};

// Coverage of one glyph's cell, one byte per pixel, top row first.
struct SGlyphBitmap
{
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Alpha;
};

// A font the interface measures and draws text with. Metrics come at BaseSize(); callers scale.
class IFont
{
public:
    virtual ~IFont() = default;

    virtual float BaseSize() const = 0;    // [Units: px]
    virtual float Ascent() const = 0;      // baseline to the top of the line [Units: px at BaseSize]
    virtual float LineHeight() const = 0;  // baseline to baseline [Units: px at BaseSize]
    virtual SGlyphMetrics Glyph(char32_t codePoint) const = 0;
    // False when the font cannot draw (measuring only) or lacks the glyph.
    virtual bool Rasterise(char32_t codePoint, SGlyphBitmap& out) const = 0;
};
}  // namespace Platform
