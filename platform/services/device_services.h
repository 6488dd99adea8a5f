#pragma once

#include "platform/services/app_update_service.h"
#include "platform/services/notification_center.h"
#include "platform/services/notification_scheduler.h"
#include "platform/services/review_dialog.h"

namespace Platform
{
class CRecordedReviewDialog;

// The phone's own services the game reads: local notifications and the store's update and review.
// The desktop stand-ins unless a test installs its own. Main thread only.
class CDeviceServices
{
public:
    static INotificationCenter& NotificationCenter();
    static INotificationScheduler& NotificationScheduler();
    static IAppUpdateService& AppUpdate();
    static IReviewDialog& ReviewDialog();

    // The review dialog's stand-in, for reading what it recorded.
    static CRecordedReviewDialog& RecordedReviewDialog();

    // Installs a service (not owned); null puts the stand-in back.
    static void Install(INotificationCenter* center);
    static void Install(INotificationScheduler* scheduler);
    static void Install(IAppUpdateService* appUpdate);
    static void Install(IReviewDialog* reviewDialog);

    // Removes every installed service and makes the stand-ins afresh.
    static void Reset();
};
}  // namespace Platform
