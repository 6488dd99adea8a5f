/*
 * Turns the JSON text of the settings file into an SAdSdkSettings and checks the form of
 * application keys. Load fills a second copy of the settings and returns it only after every field
 * present has passed, so a file is taken whole or not at all. Each refusal is logged with its
 * reason.
 */
#include "platform/ads/ad_sdk_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/resource_files.h"

namespace Platform
{
namespace
{
constexpr size_t kApplicationKeyLength = 9;

void LogBroken(std::string_view reason)
{
    CLog::Error(
        Format("Ad service - setting {0}: {1}; the defaults stay in use", SAdSdkSettings::kPath, reason));
}

// A non-negative number field, when present.
bool ReadSeconds(const nlohmann::json& json, const char* key, double& field)
{
    const auto found = json.find(key);
    if (found == json.end())
        return true;
    // The type is tested first because get throws on a value that is not a number. Zero passes.
    if (!found->is_number() || found->get<double>() < 0.0)
    {
        LogBroken(Format("{0} is not a number of seconds", key));
        return false;
    }
    field = found->get<double>();
    return true;
}
}  // namespace

// Matching is case-sensitive, and "None" is refused like any unknown word, so a file cannot select
// it.
std::optional<EAdSdkAnswerMode> ParseAdSdkAnswerMode(std::string_view text)
{
    if (text == "Player")
        return EAdSdkAnswerMode::Player;
    if (text == "Instant")
        return EAdSdkAnswerMode::Instant;
    if (text == "Worker")
        return EAdSdkAnswerMode::Worker;
    return std::nullopt;
}

SAdSdkSettings SAdSdkSettings::Load()
{
    SAdSdkSettings settings;
    const std::optional<std::string> text = CResourceFiles::ReadText(kPath);
    if (!text)
    {
        LogBroken("the file is missing");
        return settings;
    }
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below just as an array does.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object())
    {
        LogBroken("the text is not a JSON object");
        return settings;
    }
    SAdSdkSettings read;
    if (const auto mode = json.find("AnswerMode"); mode != json.end())
    {
        const std::optional<EAdSdkAnswerMode> parsed =
            mode->is_string() ? ParseAdSdkAnswerMode(mode->get<std::string>()) : std::nullopt;
        if (!parsed)
        {
            LogBroken("AnswerMode is not Player, Instant or Worker");
            return settings;
        }
        read.AnswerMode = *parsed;
    }
    // An absent field passes and keeps its default. One bad field drops the good ones too:
    // AdSeconds 3 with WorkerDelaySeconds -1 returns AdSeconds 5.
    if (!ReadSeconds(json, "AdSeconds", read.AdSeconds) ||
        !ReadSeconds(json, "BannerLoadSeconds", read.BannerLoadSeconds) ||
        !ReadSeconds(json, "WorkerDelaySeconds", read.WorkerDelaySeconds))
        return settings;
    return read;
}

bool IsValidAdApplicationKey(std::string_view key)
{
    return key.size() == kApplicationKeyLength &&
           std::all_of(key.begin(), key.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}
}  // namespace Platform
