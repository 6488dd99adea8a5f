#pragma once

#include <string>

namespace Pexora
{
// The game's ad settings, read from "Settings/Ads" in the resources folder.
struct SAdsSettings
{
    static constexpr const char* kPath = "Settings/Ads";

    // The ad network's key for the Android store: 9 lowercase hexadecimal characters, checked by
    // the network when it starts. Empty when the setting is missing, and then no ads are served.
    std::string AndroidApplicationKey;
    // The user's consent to personalised ads.
    bool Consent = false;

    // A missing or broken file leaves the defaults, logged.
    static SAdsSettings Load();
};
}  // namespace Pexora
