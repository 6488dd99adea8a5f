#pragma once

#include "engine/foundation/time/season.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
// Shows its object only during its season.
class CSeasonActivator : public Platform::CComponent
{
public:
    static ESeason ActiveSeason();
    // The object is active exactly when its season is the active one.
    void TrySetActive();

    ESeason season = ESeason::None;
};
}  // namespace VelmoEngine
