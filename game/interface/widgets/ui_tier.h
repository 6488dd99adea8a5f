#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "game/interface/widgets/unit_badge_data.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Pexora
{
// A unit's rank badge: the rank's number on a picture of the unit's type.
class CUiTier : public Platform::CComponent
{
public:
    // Designer data, bound from the layout: one picture per unit type, in type order.
    VelmoEngine::CMultiImageBase* image = nullptr;
    VelmoEngine::CUiText label;
    bool setNativeSize = true;

    void Init(const SUnitBadgeData& data);
    void Set(EUnit unit);
    void Set(EUnitRank rank);
    void Set(EUnitType type);

private:
    SUnitBadgeData data;
};
}  // namespace Pexora
