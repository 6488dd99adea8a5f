#pragma once

#include "engine/presentation/widgets/ui_image.h"
#include "game/interface/widgets/unit_badge_data.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
// The icon of a unit's type (melee, ranged, boss).
class CUiUnitType : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiImage icon;

    void Init(const SUnitBadgeData& data);
    void Set(EUnit unit);

private:
    SUnitBadgeData data;
};
}  // namespace Pexora
