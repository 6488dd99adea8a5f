/*
 * Keeps the channels and native notifications of the shared notification record. Each call reads
 * the whole record, changes one list and writes it all back, so the other lists pass through
 * unchanged.
 */
#include "platform/services/file_notification_center.h"

#include <algorithm>

#include "platform/services/notification_record.h"

namespace Platform
{
void CFileNotificationCenter::RegisterChannel(const SNotificationChannel& channel)
{
    SNotificationRecord record = CNotificationRecordFile::Read();
    // Dropping the old entry first keeps one per id.
    std::erase_if(record.Channels, [&](const SNotificationChannel& known) { return known.Id == channel.Id; });
    record.Channels.push_back(channel);
    CNotificationRecordFile::Write(record);
}

void CFileNotificationCenter::SendNotification(const SNativeNotification& notification, int id,
                                               std::string_view channelId)
{
    SNotificationRecord record = CNotificationRecordFile::Read();
    // The channel is not compared: the same id sent on another channel still replaces the pending
    // one.
    std::erase_if(record.Native,
                  [id](const SRecordedNativeNotification& pending) { return pending.Id == id; });
    record.Native.push_back({id, std::string(channelId), notification});
    CNotificationRecordFile::Write(record);
}

void CFileNotificationCenter::CancelAllNotifications()
{
    SNotificationRecord record = CNotificationRecordFile::Read();
    record.Native.clear();
    CNotificationRecordFile::Write(record);
}
}  // namespace Platform
