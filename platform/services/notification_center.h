#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace Platform
{
// A channel of the Android notification centre; registering an id again replaces its settings.
struct SNotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;  // 3 is the centre's default importance
    bool ShowBadge = false;
    bool EnableVibration = false;
    bool EnableLights = false;
    bool CanBypassDnd = false;
    std::vector<int64_t> VibrationPattern;  // [Units: ms]; empty for the device's own
};
PEXORA_JSON_RECORD(SNotificationChannel, Id, Name, Description, Importance, ShowBadge, EnableVibration,
                   EnableLights, CanBypassDnd, VibrationPattern)

// One notification of the Android notification centre.
struct SNativeNotification
{
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;  // empty for none
    int64_t FireTimeLocalSeconds = 0;
    int Number = 0;
    std::array<float, 4> Color{};  // red, green, blue, alpha in [0, 1]
};
PEXORA_JSON_RECORD(SNativeNotification, Title, Text, SmallIcon, LargeIcon, FireTimeLocalSeconds, Number,
                   Color)

// The Android notification centre.
class INotificationCenter
{
public:
    virtual ~INotificationCenter() = default;
    virtual void RegisterChannel(const SNotificationChannel& channel) = 0;
    // Shows the notification at its fire time; a pending one with the same id is replaced.
    virtual void SendNotification(const SNativeNotification& notification, int id,
                                  std::string_view channelId) = 0;
    virtual void CancelAllNotifications() = 0;
};
}  // namespace Platform
