#pragma once

#include "engine/presentation/widgets/ui_image.h"
#include "game/interface/widgets/unit_badge_data.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
class CUiStatistic;
class CUiTier;

// A unit's card: its picture, rank badge and attack and health lines.
class CUiUnit : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    bool setLargeIcon = true;
    VelmoEngine::CUiImage icon;
    CUiTier* tier = nullptr;
    CUiStatistic* attack = nullptr;
    CUiStatistic* health = nullptr;

    void Init(const SUnitBadgeData& data);
    void Repaint(EUnit unit);
    // The large picture, or the small icon when the card is set so.
    void SetIcon(EUnit unit);

private:
    SUnitBadgeData data;
};
}  // namespace Pexora
