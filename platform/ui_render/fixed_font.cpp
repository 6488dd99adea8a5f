/*
 * Gives each code point the same metrics, from one shared instance created on first use.
 */
#include "platform/ui_render/fixed_font.h"

namespace Platform
{
const CFixedFont& CFixedFont::Shared()
{
    static const CFixedFont font;
    return font;
}

SGlyphMetrics CFixedFont::Glyph(char32_t /*codePoint*/) const
{
    // The cell runs from y -4 to 8, the full line height of 12.
    return {kAdvance, {{0.0f, kAscent - kLineHeight}, {kAdvance, kAscent}}};
}
}  // namespace Platform
