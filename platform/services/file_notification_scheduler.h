#pragma once

#include "platform/services/notification_scheduler.h"

namespace Platform
{
// The second notification scheduler of a desktop build: notifications are recorded in the
// notification file (notification_record.h) with the UTC second they are due. Main thread only.
class CFileNotificationScheduler final : public INotificationScheduler
{
public:
    void Initialize() override {}
    void Schedule(const SScheduledNotification& notification) override;
    void CancelAllNotifications() override;
};
}  // namespace Platform
