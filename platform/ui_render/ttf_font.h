#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui_render/font.h"

struct _TTF_Font;

namespace Platform
{
// A TrueType font through SDL_ttf. Measuring and rasterising need no display or GPU.
class CTtfFont final : public IFont
{
public:
    // Null (logged) when the file cannot be opened.
    static std::unique_ptr<CTtfFont> Open(const std::string& path, int basePixels);
    CTtfFont(const CTtfFont&) = delete;
    CTtfFont& operator=(const CTtfFont&) = delete;
    ~CTtfFont() override;

    float BaseSize() const override { return m_baseSize; }
    float Ascent() const override { return m_ascent; }
    float LineHeight() const override { return m_lineHeight; }
    // Cached per code point; only a glyph never met before allocates.
    SGlyphMetrics Glyph(char32_t codePoint) const override;
    bool Rasterise(char32_t codePoint, SGlyphBitmap& out) const override;

private:
    CTtfFont() = default;

    _TTF_Font* m_font = nullptr;
    float m_baseSize = 0.0f;
    float m_ascent = 0.0f;
    float m_descent = 0.0f;  // below the baseline, negative
    float m_lineHeight = 0.0f;
    mutable std::unordered_map<char32_t, SGlyphMetrics> m_glyphs;
};
}  // namespace Platform
