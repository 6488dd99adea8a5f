#pragma once

#include <cstdint>

#include "engine/foundation/ads/ad_placement.h"

namespace VelmoEngine
{
struct SAdReadyData
{
    EAdPlacement Placement = EAdPlacement::None;
    // Whole seconds since the last ad was shown, or since the providers started when none was.
    int32_t ElapsedSeconds = 0;
};
}  // namespace VelmoEngine
