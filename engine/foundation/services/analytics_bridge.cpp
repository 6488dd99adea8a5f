/*
 * Passes events to a list of providers, with a check on the installing store and on the event name
 * in front. Init has to come first: it takes over the providers and keeps the store verdict in
 * isUserValid, which IsValid then reads for each checked event. SendData with checkUserValidity
 * false skips both checks.
 */
#include "engine/foundation/services/analytics_bridge.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/foundation/bundles/asset_loader.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

namespace VelmoEngine
{
namespace
{
// The expected installer id; null (logged) when the setting cannot be read.
std::optional<std::string> ExpectedInstallerId()
{
    const std::optional<std::string> text = CAssetLoader::ReadText(CAnalyticsBridge::kSettingsPath);
    // With exceptions off, broken JSON yields a discarded value that is not an object, so it ends
    // in the error branch like a missing setting.
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto found = json.is_object() ? json.find("ExpectedInstallerId") : json.end();
    if (!json.is_object() || found == json.end() || !found->is_string())
    {
        Platform::CLog::Error(
            Platform::Format("Analytics - setting {0} has no text ExpectedInstallerId; no events are sent",
                             CAnalyticsBridge::kSettingsPath));
        return std::nullopt;
    }
    return found->get<std::string>();
}
}  // namespace

CAnalyticsBridge& CAnalyticsBridge::Init(std::vector<std::unique_ptr<IAnalyticsProvider>> pProviders)
{
    providers = std::move(pProviders);
    isUserValid = IsValidAndroid();
    return *this;
}

void CAnalyticsBridge::SendData(std::string_view eventName, const CAnalyticsEventData* eventData,
                                bool checkUserValidity)
{
    if (checkUserValidity && !IsValid(eventName))
        return;
    for (const std::unique_ptr<IAnalyticsProvider>& provider : providers)
        provider->SendData(eventName, eventData);
}

bool CAnalyticsBridge::IsValid(std::string_view eventName) const
{
    // Tested first, so an installation from another store logs nothing, not even for an empty
    // name.
    if (!isUserValid)
        return false;
    if (eventName.empty())
    {
        Platform::CLog::Error("Analytics - Invalid event name");
        return false;
    }
    return true;
}

bool CAnalyticsBridge::IsValidAndroid()
{
    const std::optional<std::string> expected = ExpectedInstallerId();
    // No readable setting means false.
    return expected && *expected == Platform::CDevice::Get().InstallerId();
}
}  // namespace VelmoEngine
