#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/foundation/ads/ad_play_result.h"
#include "engine/foundation/ads/custom_ad_data.h"

namespace VelmoEngine
{
// The one ad request whose answer the ads manager waits for.
class CPlayAdCommand
{
public:
    using SuccessCallback = std::function<void(ICustomAdData*)>;
    using FailedCallback = std::function<void(EAdPlayResult)>;

    SuccessCallback OnSuccessfullyFinished;  // may be empty
    FailedCallback OnFailed;                 // may be empty
    std::shared_ptr<ICustomAdData> CustomData;
    int64_t StartTime = 0;  // [Units: UTC seconds]
};
}  // namespace VelmoEngine
