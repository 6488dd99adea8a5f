#pragma once

#include "engine/foundation/services/notification_data.h"

namespace Platform
{
class CComponent;
}

namespace VelmoEngine
{
// One local-notification scheduler of the device.
class CNotificationProvider
{
public:
    virtual ~CNotificationProvider() = default;

    // Schedules the notification to show triggerInSeconds from now; each provider takes only its
    // own kind of data and logs any other. The base only logs, when the engine's logs are on.
    virtual void SetNotification(const CNotificationData& data, int notificationId, int triggerInSeconds);
    // sourceMono runs any routine the request needs.
    virtual void RequestAuthorization(Platform::CComponent& /*sourceMono*/) {}
    virtual void CancelAllNotifications() = 0;
    virtual void OnAppFocus(bool hasFocus) = 0;

protected:
    // The error for data of a kind this provider cannot show.
    void LogUnsupportedData(const CNotificationData& data) const;
};
}  // namespace VelmoEngine
