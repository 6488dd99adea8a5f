/*
 * Turns extended notification data into a request for the device's notification scheduler. The
 * Android flag stored at construction decides whether the scheduler is initialised and whether
 * SetNotification does anything. A request is logged through the base before its data kind is
 * checked, so rejected data leaves a trace too.
 */
#include "engine/foundation/services/notification_provider_extended.h"

#include "platform/services/device_services.h"

namespace VelmoEngine
{
CNotificationProviderExtended::CNotificationProviderExtended(bool androidDevice)
    : isAndroidDevice(androidDevice)
{
    if (isAndroidDevice)
        Platform::CDeviceServices::NotificationScheduler().Initialize();
}

void CNotificationProviderExtended::SetNotification(const CNotificationData& data, int notificationId,
                                                    int triggerInSeconds)
{
    if (!isAndroidDevice)
        return;
    CNotificationProvider::SetNotification(data, notificationId, triggerInSeconds);
    // The pointer form of the cast gives null on a mismatch instead of throwing, so plain or
    // native data is logged and dropped.
    const auto* extended = dynamic_cast<const CNotificationDataExtended*>(&data);
    if (extended == nullptr)
    {
        LogUnsupportedData(data);
        return;
    }
    Platform::SScheduledNotification notification;
    notification.Id = notificationId;
    notification.Title = extended->Title;
    notification.Text = extended->Text;
    notification.DelaySeconds = triggerInSeconds;
    // An empty name leaves its key out of UserData altogether.
    if (!extended->LayoutName.empty())
        notification.UserData[kLayoutKey] = extended->LayoutName;
    if (!extended->SoundName.empty())
        notification.UserData[kSoundKey] = extended->SoundName;
    Platform::CDeviceServices::NotificationScheduler().Schedule(notification);
}

void CNotificationProviderExtended::CancelAllNotifications()
{
    Platform::CDeviceServices::NotificationScheduler().CancelAllNotifications();
}
}  // namespace VelmoEngine
