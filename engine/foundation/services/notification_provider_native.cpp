/*
 * Sends notifications through the Android notification centre. The constructor registers the
 * channel first, so it has been set up by the time SetNotification posts to it. Data arrives as
 * the base type, is logged, narrowed to the native kind and then copied into the platform's
 * record.
 */
#include "engine/foundation/services/notification_provider_native.h"

#include "platform/services/device_services.h"
#include "platform/time/wall_clock.h"

namespace VelmoEngine
{
CNotificationProviderNative::CNotificationProviderNative(float red, float green, float blue, float alpha)
    : notificationColor(red, green, blue, alpha)
{
    Platform::SNotificationChannel channel;
    // This id must match the one given to SendNotification, which is why both use kChannelId.
    channel.Id = kChannelId;
    channel.Name = kChannelName;
    channel.Description = kChannelDescription;
    channel.Importance = kChannelImportance;
    channel.ShowBadge = true;
    channel.EnableVibration = true;
    channel.EnableLights = false;
    channel.CanBypassDnd = false;
    Platform::CDeviceServices::NotificationCenter().RegisterChannel(channel);
    // During construction the call resolves to this class's own override, which does nothing.
    OnAppFocus(true);
}

void CNotificationProviderNative::SetNotification(const CNotificationData& data, int notificationId,
                                                  int triggerInSeconds)
{
    CNotificationProvider::SetNotification(data, notificationId, triggerInSeconds);
    const auto* native = dynamic_cast<const CNotificationDataNative*>(&data);
    if (native == nullptr)
    {
        LogUnsupportedData(data);
        return;
    }
    Platform::SNativeNotification notification;
    notification.Title = native->Title;
    notification.Text = native->Text;
    notification.SmallIcon = kSmallIcon;
    notification.LargeIcon = native->LargeIcon;
    // Callers give a delay, while the record holds a point in local time: 60 seconds asked for at
    // 1000 becomes 1060.
    notification.FireTimeLocalSeconds = Platform::CWallClock::Get().LocalNowSeconds() + triggerInSeconds;
    notification.Number = 1;
    notification.Color = {notificationColor.r, notificationColor.g, notificationColor.b, notificationColor.a};
    Platform::CDeviceServices::NotificationCenter().SendNotification(notification, notificationId,
                                                                     kChannelId);
}

void CNotificationProviderNative::CancelAllNotifications()
{
    Platform::CDeviceServices::NotificationCenter().CancelAllNotifications();
}
}  // namespace VelmoEngine
