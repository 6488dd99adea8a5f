#pragma once

#include <glm/vec4.hpp>

#include "engine/foundation/services/notification_provider.h"

namespace VelmoEngine
{
// The Android notification centre. Owns the game's one notification channel, which it registers
// when made; takes CNotificationDataNative.
class CNotificationProviderNative final : public CNotificationProvider
{
public:
    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr int kChannelImportance = 3;  // the centre's default importance
    static constexpr const char* kSmallIcon = "icon_small";

    // The colour (red, green, blue, alpha in [0, 1]) the centre tints the notifications with.
    CNotificationProviderNative(float red, float green, float blue, float alpha);

    void SetNotification(const CNotificationData& data, int notificationId, int triggerInSeconds) override;
    void CancelAllNotifications() override;
    void OnAppFocus(bool /*hasFocus*/) override {}

private:
    glm::vec4 notificationColor;
};
}  // namespace VelmoEngine
