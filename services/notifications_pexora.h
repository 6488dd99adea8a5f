#pragma once

#include <memory>
#include <vector>

namespace Platform
{
class CComponent;
}

namespace Pexora
{
// One local-notification scheduler.
class INotificationProvider
{
public:
    virtual ~INotificationProvider() = default;
};

// The Android notification centre's provider.
class CNotificationProviderNative final : public INotificationProvider
{
public:
    CNotificationProviderNative(int smallIcon, int largeIcon, int importance, int channel)
        : smallIconId(smallIcon), largeIconId(largeIcon), importanceLevel(importance), channelId(channel)
    {
    }

private:
    int smallIconId;
    int largeIconId;
    int importanceLevel;
    int channelId;
};

// The second scheduler's provider.
class CNotificationProviderExtended final : public INotificationProvider
{
};

// The game's reminder notifications over its providers. Scheduling comes with the notifications
// service; until then authorisation is only recorded.
class CNotificationsPexora
{
public:
    explicit CNotificationsPexora(std::vector<std::unique_ptr<INotificationProvider>> pProviders)
        : providers(std::move(pProviders))
    {
    }
    void RequestAuthorization(Platform::CComponent& /*routineOwner*/) { authorizationRequested = true; }
    void OnAppFocus(bool /*focus*/) {}
    bool AuthorizationRequested() const { return authorizationRequested; }
    size_t ProviderCount() const { return providers.size(); }

private:
    std::vector<std::unique_ptr<INotificationProvider>> providers;
    bool authorizationRequested = false;
};
}  // namespace Pexora
