#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/ads/ad_sdk_listener.h"
#include "platform/ads/ad_sdk_settings.h"

namespace Platform
{
enum class EAdSdkAd : uint8_t
{
    None = 0,
    RewardedVideo = 1,
    Interstitial = 2,
};

enum class EAdSdkBannerSize : uint8_t
{
    None = 0,
    Smart = 1,  // as wide as the screen, as high as the screen's density asks
};

enum class EAdSdkBannerPosition : uint8_t
{
    None = 0,
    Top = 1,
    Bottom = 2,
};

// The height of a smart banner: 90 density-independent points on a screen at least 720 of them
// wide, else 50, one such point being a pixel at 160 dots per inch. [Units: px]
float SmartBannerHeight(float screenDpi, float screenWidthPixels);

// Faults of shown ads, to try the game's handling of a broken ad network.
enum class EAdSdkShowFault : uint8_t
{
    None = 0,
    Fail = 1,      // every show reports a show failure
    NoAnswer = 2,  // shows are taken and never answered
};

// The local stand-in of the ad mediation service: consent and meta-data, start-up with the
// application key, a rewarded video that is available from the start-up and again after each
// close, an interstitial that is ready once one was loaded, the ad being shown (for the overlay
// that draws it, with a close button), the top banner and impression data for every shown ad.
//
// A shown rewarded video reports rewarded and then closed when it plays to its end, closed only
// when the player closes it first, and show-failed when it cannot be shown; an interstitial
// reports closed or show-failed. The answer mode (SAdSdkSettings) decides on which thread and
// when the listeners hear it. Every operation is safe from any thread.
class CAdSdk
{
public:
    static constexpr const char* kAdNetwork = "LocalAds";
    static constexpr const char* kInstanceName = "Default";
    static constexpr double kImpressionRevenueUsd = 0.01;

    // The current world's service, made with the file settings and stepped in the world's Input
    // phase; each world gets its own on first use.
    static CAdSdk& Current() { return *CurrentShared(); }
    // The same, for users that may outlive the world (they keep an older world's service alive).
    static std::shared_ptr<CAdSdk> CurrentShared();

    explicit CAdSdk(const SAdSdkSettings& settings);
    CAdSdk(const CAdSdk&) = delete;
    CAdSdk& operator=(const CAdSdk&) = delete;
    // Stops the worker thread; answers still on their way are dropped.
    ~CAdSdk();

    // Settings of the stand-in; set them before Init.
    void SetAnswerMode(EAdSdkAnswerMode mode);
    EAdSdkAnswerMode AnswerMode() const;
    void SetAdSeconds(double seconds);
    void SetShowFault(EAdSdkShowFault fault);
    // The next count banner loads fail.
    void SetBannerLoadFailures(int count);
    // Without fill the network has no rewarded video to offer.
    void SetRewardedVideoFill(bool hasFill);

    void SetConsent(bool consent);
    // None until the game set it.
    std::optional<bool> Consent() const;
    void SetMetaData(std::string key, std::string value);
    std::optional<std::string> MetaData(std::string_view key) const;

    // False (logged) for a key that is not 9 lowercase hexadecimal characters: then no ad is served.
    bool Init(std::string_view applicationKey);
    bool IsInitialized() const;

    // A listener is registered at most once. RemoveListener waits for a delivery to it that is under
    // way, so a listener may be destroyed right after; never call it while holding a lock that a
    // handler takes.
    void AddListener(IAdSdkListener& listener);
    void RemoveListener(IAdSdkListener& listener);

    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo();
    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial();
    void OnAppPause(bool paused);
    bool IsPaused() const;

    // The ad on screen, None when there is none.
    EAdSdkAd ShowingAd() const;
    // Until a Player-mode ad counts as watched; 0 in the other modes. [Units: s]
    double RemainingSeconds() const;
    // The player's close button: ends a Player-mode ad before its end.
    void Close();

    void LoadBanner(EAdSdkBannerSize size, EAdSdkBannerPosition position);
    void DisplayBanner();
    void HideBanner();
    // Loaded and displayed: the strip the overlay draws.
    bool IsBannerShown() const;
    EAdSdkBannerSize BannerSize() const;
    EAdSdkBannerPosition BannerPosition() const;
    int BannerLoadRequests() const;

    // Plays a Player-mode ad and banner load on by one frame; the world's Input phase calls it.
    void Update(double unscaledDeltaSeconds);

private:
    enum class EEvent : uint8_t
    {
        None = 0,
        RewardedAvailable = 1,
        RewardedUnavailable = 2,
        Rewarded = 3,
        RewardedClosed = 4,
        RewardedShowFailed = 5,
        InterstitialLoaded = 6,
        InterstitialClosed = 7,
        InterstitialShowFailed = 8,
        Impression = 9,
        BannerLoadDue = 10,
    };
    struct SDelivery
    {
        EEvent Event = EEvent::None;
        EAdSdkAd Ad = EAdSdkAd::None;  // of an impression
    };
    using Clock = std::chrono::steady_clock;

    // Applies the event now on this thread, or in Worker mode on the worker after steps delays.
    void Send(SDelivery delivery, int steps = 1);
    void Apply(const SDelivery& delivery);
    template <typename F>
    void Deliver(F&& call);
    void WorkerLoop();

    mutable std::mutex m_mutex;  // the state below; never held while a listener runs
    EAdSdkAnswerMode m_mode;
    double m_adSeconds;
    double m_bannerLoadSeconds;
    double m_workerDelaySeconds;
    EAdSdkShowFault m_showFault = EAdSdkShowFault::None;
    int m_bannerLoadFailures = 0;
    std::optional<bool> m_consent;
    std::map<std::string, std::string, std::less<>> m_metaData;
    bool m_initialized = false;
    bool m_paused = false;
    bool m_rewardedAvailable = false;
    bool m_rewardedFill = true;
    bool m_interstitialReady = false;
    EAdSdkAd m_showing = EAdSdkAd::None;
    double m_remainingSeconds = 0.0;
    bool m_showEnding = false;  // its answer is on its way
    bool m_bannerLoading = false;
    double m_bannerLoadRemaining = 0.0;
    bool m_bannerLoaded = false;
    bool m_bannerDisplayed = false;
    EAdSdkBannerSize m_bannerSize = EAdSdkBannerSize::None;
    EAdSdkBannerPosition m_bannerPosition = EAdSdkBannerPosition::None;
    int m_bannerLoadRequests = 0;
    std::vector<IAdSdkListener*> m_listeners;

    // Held while listeners run, so RemoveListener waits for them; re-entrant for handlers that
    // call back into the service.
    std::recursive_mutex m_deliveryMutex;

    std::mutex m_workerMutex;
    std::condition_variable m_workerWake;
    std::multimap<Clock::time_point, SDelivery> m_pending;  // equal times keep their order
    bool m_stopWorker = false;
    std::thread m_worker;
};
}  // namespace Platform
