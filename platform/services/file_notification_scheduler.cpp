/*
 * Keeps the scheduled list of the shared notification record by reading it whole, changing that
 * list and writing it back.
 */
#include "platform/services/file_notification_scheduler.h"

#include <algorithm>

#include "platform/services/notification_record.h"
#include "platform/time/wall_clock.h"

namespace Platform
{
void CFileNotificationScheduler::Schedule(const SScheduledNotification& notification)
{
    SNotificationRecord record = CNotificationRecordFile::Read();
    std::erase_if(record.Scheduled, [&](const SRecordedScheduledNotification& pending)
                  { return pending.Notification.Id == notification.Id; });
    // The delay becomes a fixed moment: at second 1000 a delay of 60 is due at 1060. Scheduling
    // the id again counts from the new call.
    record.Scheduled.push_back({notification, CWallClock::Get().UtcNowSeconds() + notification.DelaySeconds});
    CNotificationRecordFile::Write(record);
}

void CFileNotificationScheduler::CancelAllNotifications()
{
    SNotificationRecord record = CNotificationRecordFile::Read();
    record.Scheduled.clear();
    CNotificationRecordFile::Write(record);
}
}  // namespace Platform
