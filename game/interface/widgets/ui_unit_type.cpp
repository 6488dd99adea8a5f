/*
 * Shows the icon of a unit's type by two lookups, from the unit to its record and from that
 * record's type to the type's own record; a miss in either leaves the current icon in place.
 */
#include "game/interface/widgets/ui_unit_type.h"

#include "game/model/config/resources.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CUiUnitType::Init(const SUnitBadgeData& pData)
{
    data = pData;
    icon.Init(nullptr);
}

void CUiUnitType::Set(EUnit unit)
{
    if (data.Resources == nullptr)
        return;
    const CConfigUnit* unitConfig = data.Resources->Units().GetConfig(unit);
    const CConfigUnitType* config =
        unitConfig != nullptr ? data.Resources->UnitTypes().GetConfig(unitConfig->Type()) : nullptr;
    if (config == nullptr)
        return;
    icon.SetSprite(Platform::SpriteIdOf(config->Icon()));
    // The native size comes from the sprite, so the sprite is set first.
    if (Platform::CImage* image = icon.Image())
        image->SetNativeSize();
}
}  // namespace Pexora
