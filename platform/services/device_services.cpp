/*
 * Hands out the device services from one shared set, preferring an installed implementation over
 * the default object held for each interface. The choice is made on each call, so Install affects
 * later lookups but not references already handed out.
 */
#include "platform/services/device_services.h"

#include "platform/services/file_notification_center.h"
#include "platform/services/file_notification_scheduler.h"
#include "platform/services/recorded_review_dialog.h"
#include "platform/services/up_to_date_app_update_service.h"

namespace Platform
{
namespace
{
struct SDeviceServices
{
    CFileNotificationCenter notificationCenter;
    CFileNotificationScheduler notificationScheduler;
    CUpToDateAppUpdateService appUpdate;
    CRecordedReviewDialog reviewDialog;

    // Not owned: an installed object must stay alive until it is replaced or Reset is called. Null
    // selects the default.
    INotificationCenter* installedNotificationCenter = nullptr;
    INotificationScheduler* installedNotificationScheduler = nullptr;
    IAppUpdateService* installedAppUpdate = nullptr;
    IReviewDialog* installedReviewDialog = nullptr;
};

SDeviceServices& Services()
{
    // Built on the first call, so its construction does not depend on the order of static
    // initialization between source files.
    static SDeviceServices services;
    return services;
}

template <typename TInterface, typename TStandIn>
TInterface& InstalledOr(TInterface* installed, TStandIn& standIn)
{
    return installed != nullptr ? *installed : standIn;
}
}  // namespace

INotificationCenter& CDeviceServices::NotificationCenter()
{
    return InstalledOr(Services().installedNotificationCenter, Services().notificationCenter);
}

INotificationScheduler& CDeviceServices::NotificationScheduler()
{
    return InstalledOr(Services().installedNotificationScheduler, Services().notificationScheduler);
}

IAppUpdateService& CDeviceServices::AppUpdate()
{
    return InstalledOr(Services().installedAppUpdate, Services().appUpdate);
}

IReviewDialog& CDeviceServices::ReviewDialog()
{
    return InstalledOr(Services().installedReviewDialog, Services().reviewDialog);
}

// Returns the default dialog even while another one is installed, so it may differ from what
// ReviewDialog gives.
CRecordedReviewDialog& CDeviceServices::RecordedReviewDialog()
{
    return Services().reviewDialog;
}

void CDeviceServices::Install(INotificationCenter* center)
{
    Services().installedNotificationCenter = center;
}

void CDeviceServices::Install(INotificationScheduler* scheduler)
{
    Services().installedNotificationScheduler = scheduler;
}

void CDeviceServices::Install(IAppUpdateService* appUpdate)
{
    Services().installedAppUpdate = appUpdate;
}

void CDeviceServices::Install(IReviewDialog* reviewDialog)
{
    Services().installedReviewDialog = reviewDialog;
}

void CDeviceServices::Reset()
{
    // Assigns over the existing set, which clears the installed pointers; references to the
    // default objects still refer to the same objects afterwards.
    Services() = SDeviceServices{};
}
}  // namespace Platform
