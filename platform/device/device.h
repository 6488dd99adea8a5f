#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/locale.h"
#include "platform/device/system_language.h"

namespace Platform
{
// What the platform reports about the route to the internet.
enum class ENetworkReachability : uint8_t
{
    None = 0,
    NotReachable = 1,
    ReachableViaCarrierDataNetwork = 2,
    ReachableViaLocalAreaNetwork = 3,
};

enum class EOpenUrlResult : uint8_t
{
    None = 0,
    Launched = 1,  // handed to the desktop's URL opener
    Recorded = 2,  // headless: kept in RecordedUrls
    Rejected = 3,  // not an http or https address
    Failed = 4,    // the opener could not be started
};

// Facts about the machine and the few requests the game makes of it. Every value is read from the
// machine when made (or on Reset) and can be overridden, so tests state the device they need.
class CDevice
{
public:
    // A desktop monitor's usual density until the window layer reports the real one. [Units: dots/inch]
    static constexpr float kDefaultScreenDpi = 96.0f;
    static constexpr const char* kDefaultUrlOpener = "xdg-open";

    // The device every part reads.
    static CDevice& Get();

    explicit CDevice(EnvironmentLookup environment = ReadProcessEnvironment);

    // Back to what the machine reports, headless, with no hooks.
    void Reset();

    // The locale of the user's messages; none when the environment names none (or "C").
    const std::optional<SLocale>& DefaultLocale() const { return m_locale; }
    void SetDefaultLocale(std::optional<SLocale> locale) { m_locale = std::move(locale); }
    SSystemLanguage SystemLanguage() const { return SystemLanguageOf(m_locale); }

    // Installed memory. [Units: MB, 0 when unknown]
    int SystemMemoryMb() const { return m_systemMemoryMb; }
    void SetSystemMemoryMb(int megabytes) { m_systemMemoryMb = megabytes; }

    // [Units: dots/inch]
    float ScreenDpi() const { return m_screenDpi; }
    void SetScreenDpi(float dpi) { m_screenDpi = dpi; }

    // Desktops have no cheap reachability flag, so they report a local network and the game's own
    // probe finds out whether the internet answers.
    ENetworkReachability NetworkReachability() const { return m_reachability; }
    void SetNetworkReachability(ENetworkReachability reachability) { m_reachability = reachability; }

    // The mobile OS version number; desktops have none and read 0.
    int ApiLevel() const { return m_apiLevel; }
    void SetApiLevel(int level) { m_apiLevel = level; }

    // The store that installed the game; empty for a desktop build.
    const std::string& InstallerId() const { return m_installerId; }
    void SetInstallerId(std::string id) { m_installerId = std::move(id); }

    // Headless (the default) records opened URLs instead of launching anything; the window layer
    // switches this off when it opens a real window.
    bool Headless() const { return m_headless; }
    void SetHeadless(bool headless) { m_headless = headless; }
    // The program a URL is handed to, found on PATH, given the URL as its only argument.
    void SetUrlOpener(std::string program) { m_urlOpener = std::move(program); }
    // Opens an http or https address in the user's browser; anything else is refused.
    EOpenUrlResult OpenUrl(std::string_view url);
    const std::vector<std::string>& RecordedUrls() const { return m_recordedUrls; }

    // While true the screen never dims or locks; false leaves it to the system's sleep setting.
    bool KeepScreenAwake() const { return m_keepScreenAwake; }
    void SetKeepScreenAwake(bool awake) { m_keepScreenAwake = awake; }

    // Sends the game to the background (minimises its window). Without a hook the request is only
    // counted, as in a headless run.
    void SetMoveToBackgroundHook(std::function<void()> hook) { m_moveToBackground = std::move(hook); }
    void MoveToBackground();
    int BackgroundRequests() const { return m_backgroundRequests; }

private:
    EnvironmentLookup m_environment;
    std::optional<SLocale> m_locale;
    int m_systemMemoryMb = 0;
    float m_screenDpi = kDefaultScreenDpi;
    ENetworkReachability m_reachability = ENetworkReachability::ReachableViaLocalAreaNetwork;
    int m_apiLevel = 0;
    std::string m_installerId;
    bool m_headless = true;
    bool m_keepScreenAwake = false;
    std::string m_urlOpener = kDefaultUrlOpener;
    std::vector<std::string> m_recordedUrls;
    std::function<void()> m_moveToBackground;
    int m_backgroundRequests = 0;
};

// True for an absolute http or https address with a host and no spaces or control characters.
bool IsWebUrl(std::string_view url);
}  // namespace Platform
