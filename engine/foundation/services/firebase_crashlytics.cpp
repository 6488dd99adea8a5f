/*
 * Forwards the user id straight to the crash-reporting service and keeps no copy itself.
 */
#include "engine/foundation/services/firebase_crashlytics.h"

#include "platform/services/services.h"

namespace VelmoEngine
{
void CFirebaseCrashlytics::SetUserId(std::string_view userId)
{
    Platform::CServices::CrashReporting().SetUserId(userId);
}
}  // namespace VelmoEngine
