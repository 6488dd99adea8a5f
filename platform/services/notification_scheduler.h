#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/json/json.h"

namespace Platform
{
// A notification for the second scheduler, which shows it with a native layout and sound named in
// its user data.
struct SScheduledNotification
{
    int Id = 0;
    std::string Title;
    std::string Text;
    int64_t DelaySeconds = 0;
    std::map<std::string, std::string> UserData;
};
PEXORA_JSON_RECORD(SScheduledNotification, Id, Title, Text, DelaySeconds, UserData)

// The device's second local-notification scheduler.
class INotificationScheduler
{
public:
    virtual ~INotificationScheduler() = default;
    virtual void Initialize() = 0;
    // Shows the notification after its delay; a pending one with the same id is replaced.
    virtual void Schedule(const SScheduledNotification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
};
}  // namespace Platform
