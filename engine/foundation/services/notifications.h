#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/foundation/services/notification_provider.h"
#include "platform/core/type_name.h"

namespace VelmoEngine
{
// The registry of notification providers, one per provider type; calls go to every provider in
// the order they were given.
class CNotifications
{
public:
    explicit CNotifications(std::vector<std::unique_ptr<CNotificationProvider>> providers);
    virtual ~CNotifications() = default;
    CNotifications(const CNotifications&) = delete;
    CNotifications& operator=(const CNotifications&) = delete;

    // Schedules through the provider of type TProvider; without one, the error is logged.
    template <typename TProvider, typename TData>
    void SetNotification(const TData& data, int notificationId, int triggerInSeconds)
    {
        static_assert(std::is_base_of_v<CNotificationProvider, TProvider>);
        static_assert(std::is_base_of_v<CNotificationData, TData>);
        CNotificationProvider* provider = FindProvider(typeid(TProvider));
        if (provider == nullptr)
        {
            LogMissingProvider(Platform::ShortTypeName<TProvider>());
            return;
        }
        provider->SetNotification(data, notificationId, triggerInSeconds);
    }

    void RequestAuthorization(Platform::CComponent& sourceMono);
    void CancelAllNotifications();
    void OnAppFocus(bool hasFocus);

protected:
    void AddNotificationProvider(std::unique_ptr<CNotificationProvider> provider);

private:
    CNotificationProvider* FindProvider(std::type_index type) const;
    static void LogMissingProvider(const std::string& typeName);

    std::vector<std::pair<std::type_index, std::unique_ptr<CNotificationProvider>>> notificationProviders;
};
}  // namespace VelmoEngine
