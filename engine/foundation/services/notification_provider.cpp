/*
 * Holds the logging that concrete providers share: a trace of a request, written when a config
 * exists and has logs enabled, and an error for data of the wrong kind.
 */
#include "engine/foundation/services/notification_provider.h"

#include <typeinfo>

#include "engine/foundation/config/config_velmo.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace VelmoEngine
{
void CNotificationProvider::SetNotification(const CNotificationData& data, int notificationId,
                                            int triggerInSeconds)
{
    const CConfigVelmo* config = CConfigVelmo::Instance();
    if (config != nullptr && config->EnableLogs)
        Platform::CLog::Info(Platform::Format("Set Notification in {0} id {1} data {2}", triggerInSeconds,
                                              notificationId, data.ToString()));
}

void CNotificationProvider::LogUnsupportedData(const CNotificationData& data) const
{
    // Both classes are polymorphic, so typeid on the references gives the dynamic types: the
    // message names the actual data class and the concrete provider.
    Platform::CLog::Error(Platform::Format(
        "Typ {0} není definovananý jako vhodný input pro notifikace typu {1}",
        Platform::DemangledShortName(typeid(data)), Platform::DemangledShortName(typeid(*this))));
}
}  // namespace VelmoEngine
