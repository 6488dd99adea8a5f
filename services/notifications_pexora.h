#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/foundation/services/notification_provider_extended.h"
#include "engine/foundation/services/notification_provider_native.h"
#include "engine/foundation/services/notifications.h"

namespace Pexora
{
using INotificationProvider = VelmoEngine::CNotificationProvider;
using VelmoEngine::CNotificationProviderExtended;
using VelmoEngine::CNotificationProviderNative;

// The game's reminders: every start cancels whatever is pending and arms four reminders again, one,
// two, three and seven days ahead, so they always count from the last start. Their look comes from
// the native layout; the notification centre's provider only owns the channel.
class CNotificationsPexora : public VelmoEngine::CNotifications
{
public:
    static constexpr int Day = 86400;  // [Units: s]
    static constexpr const char* kLayoutName = "notification_need";
    static constexpr const char* kSoundName = "notification_sound";

    enum class ENotification : int32_t
    {
        None = 0,
        Test = 1,
        Day = 2,
        Day2 = 3,
        Day3 = 4,
        Week = 5,
        TestUT = 50,
    };

    explicit CNotificationsPexora(std::vector<std::unique_ptr<INotificationProvider>> providers);
    // What every start of the game makes: the notification centre's provider (its channel), the
    // extended one and the schedule over both, their changes reaching the device together.
    static std::unique_ptr<CNotificationsPexora> Start();

    void ResetNotifications();

private:
    void Arm(ENotification notification, int triggerInSeconds);
};
}  // namespace Pexora
