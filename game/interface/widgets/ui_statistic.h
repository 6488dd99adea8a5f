#pragma once

#include "engine/presentation/widgets/ui_image.h"
#include "game/interface/widgets/unit_badge_data.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/config_unit.h"
#include "platform/object/component.h"

namespace Pexora
{
class CUiNumber;

// One statistic of a unit (attack or health) with its icon, as the player's upgrades make it.
class CUiStatistic : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    EStatistic type = EStatistic::None;
    VelmoEngine::CUiImage icon;
    CUiNumber* label = nullptr;

    void Init(const SUnitBadgeData& data);
    // Hidden for bosses.
    void Set(EUnit unit);
    void SetValue(const SStatistic& statistic);
    EStatistic Type() const { return type; }

private:
    SUnitBadgeData data;
};
}  // namespace Pexora
