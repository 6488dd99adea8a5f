#pragma once

#include "platform/services/notification_center.h"

namespace Platform
{
// The Android notification centre of a desktop build: channels and notifications are recorded in
// the notification file (notification_record.h). Main thread only.
class CFileNotificationCenter final : public INotificationCenter
{
public:
    void RegisterChannel(const SNotificationChannel& channel) override;
    void SendNotification(const SNativeNotification& notification, int id,
                          std::string_view channelId) override;
    void CancelAllNotifications() override;
};
}  // namespace Platform
