#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform
{
// How the local ad service answers the ads it is asked to show.
enum class EAdSdkAnswerMode : uint8_t
{
    None = 0,
    // An ad plays for AdSeconds of unscaled frame time and then counts as watched; the player may
    // close it before. Answers come on the main thread.
    Player = 1,
    // Every show is answered at once, on the caller's thread, as watched to the end (tests and the
    // scripted player).
    Instant = 2,
    // Every answer comes from the service's worker thread WorkerDelaySeconds after it was caused,
    // as a mobile ad network's callbacks do.
    Worker = 3,
};

std::optional<EAdSdkAnswerMode> ParseAdSdkAnswerMode(std::string_view text);

// The local ad service's own settings, read from "Settings/AdSdk" in the resources folder.
struct SAdSdkSettings
{
    static constexpr const char* kPath = "Settings/AdSdk";

    EAdSdkAnswerMode AnswerMode = EAdSdkAnswerMode::Player;
    double AdSeconds = 5.0;            // [Units: s, unscaled]
    double BannerLoadSeconds = 1.0;    // [Units: s, unscaled]
    double WorkerDelaySeconds = 0.05;  // [Units: s, real time]

    // The file's values over the defaults; a missing or broken file keeps the defaults, logged.
    static SAdSdkSettings Load();
};

// True for an ad service application key: exactly 9 lowercase hexadecimal characters.
bool IsValidAdApplicationKey(std::string_view key);
}  // namespace Platform
