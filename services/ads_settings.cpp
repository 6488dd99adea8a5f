/*
 * Reads the ad settings from a JSON resource and returns either both values or the defaults with a
 * logged error.
 */
#include "services/ads_settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/resource_files.h"

namespace Pexora
{
SAdsSettings SAdsSettings::Load()
{
    SAdsSettings settings;
    const std::optional<std::string> text = Platform::CResourceFiles::ReadText(kPath);
    // With exceptions off, malformed JSON gives a discarded value, which is not an object and so
    // ends like a missing file.
    const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto key = json.is_object() ? json.find("AndroidApplicationKey") : json.end();
    const auto consent = json.is_object() ? json.find("Consent") : json.end();
    // The end checks come first because an end iterator must not be dereferenced.
    if (key == json.end() || !key->is_string() || consent == json.end() || !consent->is_boolean())
    {
        Platform::CLog::Error(
            Platform::Format("Ads - setting {0} needs a text AndroidApplicationKey and a true or false "
                             "Consent; no ads are served",
                             kPath));
        return settings;
    }
    settings.AndroidApplicationKey = key->get<std::string>();
    settings.Consent = consent->get<bool>();
    return settings;
}
}  // namespace Pexora
