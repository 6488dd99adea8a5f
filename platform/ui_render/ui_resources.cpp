/*
 * Assembles the font and sprites: Fixed makes a full set that needs no file, and Load starts from
 * that set and swaps in the TrueType font if it opens, so m_font is filled either way.
 */
#include "platform/ui_render/ui_resources.h"

#include "platform/core/log.h"
#include "platform/ui_render/fixed_font.h"
#include "platform/ui_render/placeholder_sprites.h"
#include "platform/ui_render/ttf_font.h"

namespace Platform
{
CUiResources CUiResources::Load(const std::string& fontPath)
{
    CUiResources resources = Fixed();
    if (auto font = CTtfFont::Open(fontPath, kFontBasePixels))
        resources.m_font = std::move(font);
    else
        CLog::Warning("Font: texts are measured with fixed metrics and not drawn");
    return resources;
}

CUiResources CUiResources::Fixed()
{
    CUiResources resources;
    resources.m_font = std::make_unique<CFixedFont>();
    AddPlaceholderSprites(resources.m_sprites);
    return resources;
}
}  // namespace Platform
