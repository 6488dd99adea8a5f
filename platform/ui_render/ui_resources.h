#pragma once

#include <memory>
#include <string>

#include "platform/ui_render/font.h"
#include "platform/ui_render/sprite_catalogue.h"

namespace Platform
{
// The font and sprites the interface is laid out and drawn with.
class CUiResources
{
public:
    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Glyphs are measured and rasterised at this size and scaled to each label's. [Units: px]
    static constexpr int kFontBasePixels = 48;

    // The TrueType font at fontPath (the fixed-metric font, with a warning, when it cannot be
    // opened) and the placeholder sprites.
    static CUiResources Load(const std::string& fontPath = kDefaultFontPath);
    // The fixed-metric font and the placeholder sprites: layout that needs no font file.
    static CUiResources Fixed();

    const IFont& Font() const { return *m_font; }
    const CSpriteCatalogue& Sprites() const { return m_sprites; }
    CSpriteCatalogue& Sprites() { return m_sprites; }

private:
    std::unique_ptr<IFont> m_font;
    CSpriteCatalogue m_sprites;
};
}  // namespace Platform
