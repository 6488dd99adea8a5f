/*
 * Wraps one SDL_ttf font. Open starts the library, loads the file and stores the line metrics;
 * after that Glyph measures a code point and Rasterise turns it into one alpha byte per pixel.
 * Glyph fills its cache from a const method without a lock, so a font belongs to one thread at a
 * time.
 */
#include "platform/ui_render/ttf_font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Platform
{
std::unique_ptr<CTtfFont> CTtfFont::Open(const std::string& path, int basePixels)
{
    if (TTF_Init() != 0)
    {
        CLog::Error(Format("Font: SDL_ttf start failed: {0}", TTF_GetError()));
        return nullptr;
    }
    // Made before the file is opened, so that on failure its destructor balances the TTF_Init
    // above.
    std::unique_ptr<CTtfFont> font(new CTtfFont());
    font->m_font = TTF_OpenFont(path.c_str(), basePixels);
    if (font->m_font == nullptr)
    {
        CLog::Warning(Format("Font: cannot open \"{0}\": {1}", path, TTF_GetError()));
        return nullptr;
    }
    font->m_baseSize = static_cast<float>(basePixels);
    font->m_ascent = static_cast<float>(TTF_FontAscent(font->m_font));
    // Height spans ascent to descent, so an ascent of 45 and a height of 56 give a descent of -11.
    font->m_descent = font->m_ascent - static_cast<float>(TTF_FontHeight(font->m_font));
    font->m_lineHeight = static_cast<float>(TTF_FontLineSkip(font->m_font));
    return font;
}

CTtfFont::~CTtfFont()
{
    if (m_font != nullptr)
        TTF_CloseFont(m_font);
    // Open started SDL_ttf once for every font made, successful or not.
    TTF_Quit();
}

SGlyphMetrics CTtfFont::Glyph(char32_t codePoint) const
{
    if (const auto found = m_glyphs.find(codePoint); found != m_glyphs.end())
        return found->second;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    SGlyphMetrics metrics;
    if (TTF_GlyphMetrics32(m_font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
    {
        // The cell matches the surface SDL_ttf renders for a lone glyph: the whole line's height,
        // from the pen (or the ink, when it reaches left of the pen) to the advance or the ink.
        metrics.Advance = static_cast<float>(advance);
        metrics.Cell = {{static_cast<float>(std::min(0, minX)), m_descent},
                        {static_cast<float>(std::max(advance, maxX)), m_ascent}};
    }
    // A failed measurement is cached too, as default metrics, so SDL_ttf is asked once per code
    // point.
    m_glyphs.emplace(codePoint, metrics);
    return metrics;
}

bool CTtfFont::Rasterise(char32_t codePoint, SGlyphBitmap& out) const
{
    if (TTF_GlyphIsProvided32(m_font, codePoint) == 0)
        return false;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(m_font, codePoint, SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
        return false;
    // In RGBA32 the bytes lie in R, G, B, A order on either endianness, which is why alpha can be
    // read at offset 3 below.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr)
        return false;
    out.Width = surface->w;
    out.Height = surface->h;
    out.Alpha.resize(static_cast<size_t>(out.Width) * static_cast<size_t>(out.Height));
    SDL_LockSurface(surface);
    for (int y = 0; y < out.Height; ++y)
    {
        // Rows are stepped by pitch, since a surface may pad them beyond Width * 4 bytes.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < out.Width; ++x)
            out.Alpha[static_cast<size_t>(y * out.Width + x)] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}
}  // namespace Platform
