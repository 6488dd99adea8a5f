/*
 * Checks that the rate-us dialog records a request and answers inside the call with an empty
 * optional, meaning that the outcome is unknown.
 */
#include "engine/foundation/ads/native_rate_us_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/object/world.h"
#include "platform/services/device_services.h"
#include "platform/services/recorded_review_dialog.h"

namespace
{
TEST(NativeRateUsDialogTest, EveryRequestIsRecordedAndAnsweredAtOnceWithNoOutcome)
{
    // The recorded requests are shared by the process, so they are cleared before and after the
    // test.
    Platform::CDeviceServices::Reset();
    Platform::CWorld world;
    auto* dialog = world.CreateObject("RateUs").AddComponent<VelmoEngine::CNativeRateUsDialog>();
    std::vector<std::optional<bool>> answers;
    dialog->TryShow([&answers](std::optional<bool> reviewed) { answers.push_back(reviewed); });
    EXPECT_EQ(answers, (std::vector<std::optional<bool>>{std::nullopt}));

    // A request without a callback is allowed and still counts, which brings the total to 2.
    dialog->TryShow(nullptr);
    EXPECT_EQ(Platform::CDeviceServices::RecordedReviewDialog().Requests(), 2);
    Platform::CDeviceServices::Reset();
    EXPECT_EQ(Platform::CDeviceServices::RecordedReviewDialog().Requests(), 0);
}
}  // namespace
