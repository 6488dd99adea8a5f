/*
 * Keeps providers as pairs of type and owner, in the order they were added, and forwards broadcast
 * calls along that list. Registration goes through AddNotificationProvider, which ignores null and
 * keeps the first provider of a type.
 */
#include "engine/foundation/services/notifications.h"

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace VelmoEngine
{
CNotifications::CNotifications(std::vector<std::unique_ptr<CNotificationProvider>> providers)
{
    // The vector was taken by value, so its pointers can be moved out; a provider that is turned
    // down is destroyed with the parameter that received it.
    for (std::unique_ptr<CNotificationProvider>& provider : providers)
        AddNotificationProvider(std::move(provider));
}

void CNotifications::RequestAuthorization(Platform::CComponent& sourceMono)
{
    for (auto& [type, provider] : notificationProviders)
        provider->RequestAuthorization(sourceMono);
}

void CNotifications::CancelAllNotifications()
{
    for (auto& [type, provider] : notificationProviders)
        provider->CancelAllNotifications();
}

void CNotifications::OnAppFocus(bool hasFocus)
{
    for (auto& [type, provider] : notificationProviders)
        provider->OnAppFocus(hasFocus);
}

void CNotifications::AddNotificationProvider(std::unique_ptr<CNotificationProvider> provider)
{
    if (provider == nullptr)
        return;
    // The null check has to come first because this dereferences the pointer. The key is the
    // concrete class, so SetNotification finds a provider by its exact type and not by a base
    // class.
    const std::type_index type(typeid(*provider));
    if (FindProvider(type) != nullptr)
    {
        // Calls by type could never reach a second one.
        Platform::CLog::Error(Platform::Format("A notification provider of type {0} is already registered",
                                               Platform::DemangledShortName(typeid(*provider))));
        return;
    }
    notificationProviders.emplace_back(type, std::move(provider));
}

CNotificationProvider* CNotifications::FindProvider(std::type_index type) const
{
    for (const auto& [known, provider] : notificationProviders)
        if (known == type)
            return provider.get();
    return nullptr;
}

void CNotifications::LogMissingProvider(const std::string& typeName)
{
    Platform::CLog::Error(Platform::Format("Provider pro notifikace typu {0} není definovaný", typeName));
}
}  // namespace VelmoEngine
