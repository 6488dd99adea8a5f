/*
 * Hands the caller's completion handler on to the platform's review dialog and keeps no state
 * itself.
 */
#include "engine/foundation/ads/native_rate_us_dialog.h"

#include "platform/services/device_services.h"

namespace VelmoEngine
{
void CNativeRateUsDialog::TryShow(Platform::IReviewDialog::CompleteHandler onComplete)
{
    Platform::CDeviceServices::ReviewDialog().Show(std::move(onComplete));
}
}  // namespace VelmoEngine
