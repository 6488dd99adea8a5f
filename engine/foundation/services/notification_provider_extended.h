#pragma once

#include "engine/foundation/core/platform_flags.h"
#include "engine/foundation/services/notification_provider.h"

namespace VelmoEngine
{
// The device's second notification scheduler, which draws each notification with a native layout
// and plays a sound; takes CNotificationDataExtended. The scheduler exists on Android devices only:
// elsewhere nothing is scheduled.
class CNotificationProviderExtended final : public CNotificationProvider
{
public:
    static constexpr const char* kLayoutKey = "layout";
    static constexpr const char* kSoundKey = "sound";

    explicit CNotificationProviderExtended(bool androidDevice = CPlatform::IsAndroidDevice);

    void SetNotification(const CNotificationData& data, int notificationId, int triggerInSeconds) override;
    void CancelAllNotifications() override;
    void OnAppFocus(bool /*hasFocus*/) override {}

private:
    bool isAndroidDevice;
};
}  // namespace VelmoEngine
