#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/foundation/services/analytics_provider.h"

namespace VelmoEngine
{
// Hands events to every analytics provider, but only on an installation from the expected store
// and only with a name.
class CAnalyticsBridge
{
public:
    // The setting that names the expected store's installer id.
    static constexpr const char* kSettingsPath = "Settings/Analytics";

    // Keeps the providers and decides, once, whether this installation's events are sent.
    CAnalyticsBridge& Init(std::vector<std::unique_ptr<IAnalyticsProvider>> providers);

    // Calls every provider in order, unless checkUserValidity is set and IsValid says no.
    void SendData(std::string_view eventName, const CAnalyticsEventData* eventData, bool checkUserValidity);
    // False on another store's installation (silently) and for an empty name (logged).
    bool IsValid(std::string_view eventName) const;
    // True when the store that installed the game is the expected one.
    static bool IsValidAndroid();

    bool IsUserValid() const { return isUserValid; }

private:
    std::vector<std::unique_ptr<IAnalyticsProvider>> providers;
    bool isUserValid = false;
};
}  // namespace VelmoEngine
