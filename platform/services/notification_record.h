#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/services/notification_center.h"
#include "platform/services/notification_scheduler.h"

namespace Platform
{
// A notification the notification centre holds.
struct SRecordedNativeNotification
{
    int Id = 0;
    std::string ChannelId;
    SNativeNotification Notification;
};
PEXORA_JSON_RECORD(SRecordedNativeNotification, Id, ChannelId, Notification)

// A notification the second scheduler holds, with the moment it is due.
struct SRecordedScheduledNotification
{
    SScheduledNotification Notification;
    int64_t FireTimeUtcSeconds = 0;
};
PEXORA_JSON_RECORD(SRecordedScheduledNotification, Notification, FireTimeUtcSeconds)

// The registered channels and every pending notification of both schedulers.
struct SNotificationRecord
{
    std::vector<SNotificationChannel> Channels;
    std::vector<SRecordedNativeNotification> Native;
    std::vector<SRecordedScheduledNotification> Scheduled;
};
PEXORA_JSON_RECORD(SNotificationRecord, Channels, Native, Scheduled)

// The desktop has nothing that shows a notification days ahead, so its two schedulers keep their
// channels and pending notifications in <data folder>/Notifications.json, where they outlive the
// run as they would on a phone. A file that cannot be read is logged and set aside as
// Notifications.json.broken, and a new one is begun. Main thread only.
class CNotificationRecordFile
{
public:
    static constexpr const char* kFileName = "Notifications.json";
    static constexpr const char* kBrokenSuffix = ".broken";

    static std::filesystem::path FilePath();
    // Empty when there is no file yet.
    static SNotificationRecord Read();
    // Held back while a CNotificationBatch lives.
    static void Write(const SNotificationRecord& record);

private:
    friend class CNotificationBatch;
    static void BeginBatch();
    static void EndBatch();
    static SNotificationRecord ReadFile();
    static void WriteFile(const SNotificationRecord& record);
};

// Changes to the pending notifications made while one lives reach the device together: the
// notification file is written once, when the outermost batch ends, and only if something changed.
class CNotificationBatch
{
public:
    CNotificationBatch() { CNotificationRecordFile::BeginBatch(); }
    ~CNotificationBatch() { CNotificationRecordFile::EndBatch(); }
    CNotificationBatch(const CNotificationBatch&) = delete;
    CNotificationBatch& operator=(const CNotificationBatch&) = delete;
};
}  // namespace Platform
