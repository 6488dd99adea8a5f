/*
 * Paints a location's name, picture and colours onto the widgets bound from the layout.
 */
#include "game/menus/new_location/menu_new_location_frames.h"

#include "engine/foundation/localisation/translation.h"
#include "game/model/config/config_new_location.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CMenuNewLocationNameWithBg::Init()
{
    locationName.Init();
}

void CMenuNewLocationNameWithBg::Show(const CLocation& location)
{
    // A key without a translation is shown as the key itself, so the label still gets a text.
    locationName.SetText(VelmoEngine::CTranslation::Instance()
                             ->GetText(location.LocalizationKey)
                             .value_or(location.LocalizationKey));
    bgFrame.SetColor(location.TextBgColor);
}

void CMenuNewLocationVisualWithBg::Show(const CLocation& location)
{
    // With no sprite named, the image keeps its present picture while both frames still take the
    // new colours.
    if (!location.Sprite.empty())
        locationImage.SetSprite(Platform::SpriteIdOf(location.Sprite));
    outerBgFrame.SetColor(location.FrameBgColor);
    innerBgFrame.SetColor(location.Frame2BgColor);
}
}  // namespace Pexora
