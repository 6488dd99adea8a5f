/*
 * Rebuilds the reminder schedule in the constructor, while Start supplies the providers and groups
 * the resulting changes into one batch.
 */
#include "services/notifications_pexora.h"

#include "engine/foundation/core/platform_flags.h"
#include "platform/services/notification_record.h"

namespace Pexora
{
CNotificationsPexora::CNotificationsPexora(std::vector<std::unique_ptr<INotificationProvider>> providers)
    : CNotifications(std::move(providers))
{
    if (VelmoEngine::CPlatform::IsEditor)
        return;
    // Cancelling has to come before arming, or it would remove the new reminders as well.
    CancelAllNotifications();
    Arm(ENotification::Day, Day);
    Arm(ENotification::Day2, 2 * Day);
    Arm(ENotification::Day3, 3 * Day);
    // 7 * 86400 is 604800 seconds, well within an int.
    Arm(ENotification::Week, 7 * Day);
}

std::unique_ptr<CNotificationsPexora> CNotificationsPexora::Start()
{
    // Being a local, the batch is destroyed only after the return value has been built, so the
    // constructor's cancelling and arming all happen while it is open.
    const Platform::CNotificationBatch batch;
    std::vector<std::unique_ptr<INotificationProvider>> providers;
    providers.push_back(std::make_unique<CNotificationProviderNative>(1, 1, 1, 1));
    providers.push_back(std::make_unique<CNotificationProviderExtended>());
    return std::make_unique<CNotificationsPexora>(std::move(providers));
}

void CNotificationsPexora::ResetNotifications()
{
    CancelAllNotifications();
}

void CNotificationsPexora::Arm(ENotification notification, int triggerInSeconds)
{
    const VelmoEngine::CNotificationDataExtended data("", "", kLayoutName, kSoundName);
    SetNotification<CNotificationProviderExtended>(data, static_cast<int>(notification), triggerInSeconds);
}
}  // namespace Pexora
