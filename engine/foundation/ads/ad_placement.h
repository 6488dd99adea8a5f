/*
 * Names the ad kind that requests and provider checks pass.
 */
#pragma once

#include <cstdint>

namespace VelmoEngine
{
enum class EAdPlacement : int32_t
{
    None = 0,
    Rewarded = 1,
    Interstitial = 2,
};
}  // namespace VelmoEngine
