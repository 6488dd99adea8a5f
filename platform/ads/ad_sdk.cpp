/*
 * Plays the part of an ad service inside the process: it keeps the state of one ad and one banner
 * and answers requests with events to listeners. Each answer goes through Send, which applies it
 * at once on the caller's thread or, in Worker mode, queues it for a thread that calls Apply when
 * it is due. In Player mode Update counts an ad and a banner load down. m_mutex guards the state
 * and is released before listeners run, m_deliveryMutex lets one thread deliver at a time, and
 * m_workerMutex guards the queue.
 */
#include "platform/ads/ad_sdk.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/object/world.h"

namespace Platform
{
namespace
{
struct SWorldSdk
{
    uint64_t Generation = 0;
    std::shared_ptr<CAdSdk> Sdk;
};

SWorldSdk& WorldSdk()
{
    static SWorldSdk instance;
    return instance;
}

constexpr float kDpiOfDensityOne = 160.0f;
constexpr float kTallBannerMinWidthDp = 720.0f;
constexpr float kTallBannerHeightDp = 90.0f;
constexpr float kShortBannerHeightDp = 50.0f;

const char* AdUnitName(EAdSdkAd ad)
{
    return ad == EAdSdkAd::Interstitial ? "interstitial" : "rewarded_video";
}
}  // namespace

// Gives pixels. At 320 dpi the density is 2; a 1080 pixel wide screen is below 2 * 720 = 1440, so
// the height is 2 * 50 = 100. At 160 dpi the same width exceeds 720 and gives 90. A width exactly
// at the limit gets the short banner.
float SmartBannerHeight(float screenDpi, float screenWidthPixels)
{
    const float density = screenDpi / kDpiOfDensityOne;
    return density *
           (density * kTallBannerMinWidthDp < screenWidthPixels ? kTallBannerHeightDp : kShortBannerHeightDp);
}

// Makes a new service, with freshly loaded settings, on the first call and whenever the current
// world's generation differs from the stored one. Callers that still hold the earlier pointer keep
// that service alive, but no frame handler updates it any more.
std::shared_ptr<CAdSdk> CAdSdk::CurrentShared()
{
    CWorld& world = CWorld::Current();
    SWorldSdk& instance = WorldSdk();
    if (instance.Sdk == nullptr || instance.Generation != world.Generation())
    {
        instance.Sdk = std::make_shared<CAdSdk>(SAdSdkSettings::Load());
        instance.Generation = world.Generation();
        // A handler left in an older world never reaches a newer world's service. It holds only the
        // world, so it fits in the handler's own storage: the world copies handlers every frame.
        world.AddPhaseHandler(EFramePhase::Input,
                              [&world]
                              {
                                  const SWorldSdk& current = WorldSdk();
                                  if (current.Sdk != nullptr && current.Generation == world.Generation())
                                      current.Sdk->Update(world.Clock().UnscaledDeltaTime());
                              });
    }
    return instance.Sdk;
}

CAdSdk::CAdSdk(const SAdSdkSettings& settings)
    : m_mode(settings.AnswerMode),
      m_adSeconds(settings.AdSeconds),
      m_bannerLoadSeconds(settings.BannerLoadSeconds),
      m_workerDelaySeconds(settings.WorkerDelaySeconds)
{
}

// Stops the worker before the members it uses go away. The flag is set under m_workerMutex so that
// the worker cannot miss it between its test and its wait. The join lets a delivery already
// running finish; those still queued are dropped.
CAdSdk::~CAdSdk()
{
    {
        const std::lock_guard lock(m_workerMutex);
        m_stopWorker = true;
    }
    m_workerWake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

void CAdSdk::SetAnswerMode(EAdSdkAnswerMode mode)
{
    const std::lock_guard lock(m_mutex);
    m_mode = mode;
}

EAdSdkAnswerMode CAdSdk::AnswerMode() const
{
    const std::lock_guard lock(m_mutex);
    return m_mode;
}

// A show copies the value into m_remainingSeconds, so an ad already on screen keeps its time.
// Negative values become 0, which ends the ad at the first Update in Player mode.
void CAdSdk::SetAdSeconds(double seconds)
{
    const std::lock_guard lock(m_mutex);
    m_adSeconds = std::max(0.0, seconds);
}

void CAdSdk::SetShowFault(EAdSdkShowFault fault)
{
    const std::lock_guard lock(m_mutex);
    m_showFault = fault;
}

// With 2, the next two banner loads after Init fail and the third succeeds, since Apply takes one
// off per failure.
void CAdSdk::SetBannerLoadFailures(int count)
{
    const std::lock_guard lock(m_mutex);
    m_bannerLoadFailures = std::max(0, count);
}

void CAdSdk::SetRewardedVideoFill(bool hasFill)
{
    const std::lock_guard lock(m_mutex);
    m_rewardedFill = hasFill;
}

void CAdSdk::SetConsent(bool consent)
{
    const std::lock_guard lock(m_mutex);
    m_consent = consent;
}

std::optional<bool> CAdSdk::Consent() const
{
    const std::lock_guard lock(m_mutex);
    return m_consent;
}

void CAdSdk::SetMetaData(std::string key, std::string value)
{
    const std::lock_guard lock(m_mutex);
    m_metaData[std::move(key)] = std::move(value);
}

std::optional<std::string> CAdSdk::MetaData(std::string_view key) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_metaData.find(key);
    return found == m_metaData.end() ? std::nullopt : std::optional<std::string>(found->second);
}

bool CAdSdk::Init(std::string_view applicationKey)
{
    if (!IsValidAdApplicationKey(applicationKey))
    {
        CLog::Error(
            "Ad service - the application key is not 9 lowercase hexadecimal characters; no ads are served");
        return false;
    }
    {
        const std::lock_guard lock(m_mutex);
        if (m_initialized)
            return true;
        m_initialized = true;
    }
    Send({EEvent::RewardedAvailable});
    return true;
}

bool CAdSdk::IsInitialized() const
{
    const std::lock_guard lock(m_mutex);
    return m_initialized;
}

// Keeps a bare pointer without owning it, so a listener must be removed before it is destroyed.
// Adding one twice has no effect, which keeps it from hearing an event twice.
void CAdSdk::AddListener(IAdSdkListener& listener)
{
    const std::lock_guard lock(m_mutex);
    if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
        m_listeners.push_back(&listener);
}

void CAdSdk::RemoveListener(IAdSdkListener& listener)
{
    // Taken first, in the same order as in Deliver. Removal from another thread thus waits for a
    // running delivery, and once this returns the listener gets no more calls.
    const std::lock_guard delivering(m_deliveryMutex);
    const std::lock_guard lock(m_mutex);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), &listener), m_listeners.end());
}

bool CAdSdk::IsRewardedVideoAvailable() const
{
    const std::lock_guard lock(m_mutex);
    return m_initialized && m_rewardedAvailable && m_rewardedFill;
}

void CAdSdk::ShowRewardedVideo()
{
    // Stays None when the show is refused, which is how the code after the lock knows to report a
    // failure.
    EAdSdkAnswerMode mode = EAdSdkAnswerMode::None;
    {
        const std::lock_guard lock(m_mutex);
        const bool canShow = m_initialized && m_rewardedAvailable && m_rewardedFill &&
                             m_showing == EAdSdkAd::None && m_showFault != EAdSdkShowFault::Fail;
        // This fault leaves the request without any event and the video still available.
        if (canShow && m_showFault == EAdSdkShowFault::NoAnswer)
            return;
        if (canShow)
        {
            m_rewardedAvailable = false;
            m_showing = EAdSdkAd::RewardedVideo;
            m_remainingSeconds = m_adSeconds;
            m_showEnding = false;
            mode = m_mode;
        }
    }
    if (mode == EAdSdkAnswerMode::None)
    {
        Send({EEvent::RewardedShowFailed});
        return;
    }
    Send({EEvent::RewardedUnavailable});
    Send({EEvent::Impression, EAdSdkAd::RewardedVideo});
    // In Player mode the ad stays on screen until Update or Close ends it.
    if (mode == EAdSdkAnswerMode::Instant || mode == EAdSdkAnswerMode::Worker)
    {
        // A second step apart, so a worker's rewarded event arrives while the ad is still on screen.
        Send({EEvent::Rewarded});
        // With a worker delay of 0.5 s, the reward is due after 0.5 s and the closing after 1 s.
        // In Instant mode the steps are ignored and both have been applied when this returns.
        Send({EEvent::RewardedClosed}, 2);
    }
}

// Listeners are not told of the load; its result shows only in IsInterstitialReady. Each
// successful show uses it up, and unlike the rewarded video nothing here loads the next one by
// itself.
void CAdSdk::LoadInterstitial()
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_initialized)
            return;
    }
    Send({EEvent::InterstitialLoaded});
}

bool CAdSdk::IsInterstitialReady() const
{
    const std::lock_guard lock(m_mutex);
    return m_initialized && m_interstitialReady;
}

void CAdSdk::ShowInterstitial()
{
    EAdSdkAnswerMode mode = EAdSdkAnswerMode::None;
    {
        const std::lock_guard lock(m_mutex);
        const bool canShow = m_initialized && m_interstitialReady && m_showing == EAdSdkAd::None &&
                             m_showFault != EAdSdkShowFault::Fail;
        if (canShow && m_showFault == EAdSdkShowFault::NoAnswer)
            return;
        if (canShow)
        {
            m_interstitialReady = false;
            m_showing = EAdSdkAd::Interstitial;
            m_remainingSeconds = m_adSeconds;
            m_showEnding = false;
            mode = m_mode;
        }
    }
    if (mode == EAdSdkAnswerMode::None)
    {
        Send({EEvent::InterstitialShowFailed});
        return;
    }
    Send({EEvent::Impression, EAdSdkAd::Interstitial});
    if (mode == EAdSdkAnswerMode::Instant || mode == EAdSdkAnswerMode::Worker)
        Send({EEvent::InterstitialClosed}, 2);
}

void CAdSdk::OnAppPause(bool paused)
{
    const std::lock_guard lock(m_mutex);
    m_paused = paused;
}

bool CAdSdk::IsPaused() const
{
    const std::lock_guard lock(m_mutex);
    return m_paused;
}

EAdSdkAd CAdSdk::ShowingAd() const
{
    const std::lock_guard lock(m_mutex);
    return m_showing;
}

double CAdSdk::RemainingSeconds() const
{
    const std::lock_guard lock(m_mutex);
    return m_mode == EAdSdkAnswerMode::Player && m_showing != EAdSdkAd::None ? m_remainingSeconds : 0.0;
}

// Only a running ad in Player mode can be closed. A rewarded video closed here sends no Rewarded
// event, so leaving early earns nothing.
void CAdSdk::Close()
{
    EAdSdkAd closed = EAdSdkAd::None;
    {
        const std::lock_guard lock(m_mutex);
        if (m_mode != EAdSdkAnswerMode::Player || m_showing == EAdSdkAd::None || m_showEnding)
            return;
        // Keeps a second press, or an Update that would reach zero, from ending the same ad again;
        // m_showing itself is cleared later, in Apply.
        m_showEnding = true;
        closed = m_showing;
    }
    Send({closed == EAdSdkAd::Interstitial ? EEvent::InterstitialClosed : EEvent::RewardedClosed});
}

// Every request restarts the wait, and a banner already loaded stays loaded until the answer
// comes. In Player mode Update sends the answer after m_bannerLoadSeconds; otherwise it is sent
// from here.
void CAdSdk::LoadBanner(EAdSdkBannerSize size, EAdSdkBannerPosition position)
{
    EAdSdkAnswerMode mode;
    {
        const std::lock_guard lock(m_mutex);
        ++m_bannerLoadRequests;
        m_bannerSize = size;
        m_bannerPosition = position;
        m_bannerLoading = true;
        m_bannerLoadRemaining = m_bannerLoadSeconds;
        mode = m_mode;
    }
    if (mode != EAdSdkAnswerMode::Player)
        Send({EEvent::BannerLoadDue});
}

// May come before the load is done: IsBannerShown needs both flags, so the banner appears once it
// is loaded.
void CAdSdk::DisplayBanner()
{
    const std::lock_guard lock(m_mutex);
    m_bannerDisplayed = true;
}

void CAdSdk::HideBanner()
{
    const std::lock_guard lock(m_mutex);
    m_bannerDisplayed = false;
}

bool CAdSdk::IsBannerShown() const
{
    const std::lock_guard lock(m_mutex);
    return m_bannerLoaded && m_bannerDisplayed;
}

EAdSdkBannerSize CAdSdk::BannerSize() const
{
    const std::lock_guard lock(m_mutex);
    return m_bannerSize;
}

EAdSdkBannerPosition CAdSdk::BannerPosition() const
{
    const std::lock_guard lock(m_mutex);
    return m_bannerPosition;
}

int CAdSdk::BannerLoadRequests() const
{
    const std::lock_guard lock(m_mutex);
    return m_bannerLoadRequests;
}

// Does nothing outside Player mode. With 5 seconds and steps of 0.5, the tenth call reaches 0 and
// ends the ad. What has ended is only noted under the lock and sent after it, the reward before
// the closing.
void CAdSdk::Update(double unscaledDeltaSeconds)
{
    EAdSdkAd watched = EAdSdkAd::None;
    bool bannerDue = false;
    {
        const std::lock_guard lock(m_mutex);
        if (m_mode != EAdSdkAnswerMode::Player)
            return;
        if (m_showing != EAdSdkAd::None && !m_showEnding)
        {
            m_remainingSeconds = std::max(0.0, m_remainingSeconds - unscaledDeltaSeconds);
            if (m_remainingSeconds <= 0.0)
            {
                m_showEnding = true;
                watched = m_showing;
            }
        }
        if (m_bannerLoading)
        {
            m_bannerLoadRemaining -= unscaledDeltaSeconds;
            bannerDue = m_bannerLoadRemaining <= 0.0;
        }
    }
    if (watched == EAdSdkAd::RewardedVideo)
    {
        Send({EEvent::Rewarded});
        Send({EEvent::RewardedClosed});
    }
    else if (watched == EAdSdkAd::Interstitial)
        Send({EEvent::InterstitialClosed});
    if (bannerDue)
        Send({EEvent::BannerLoadDue});
}

// The step count multiplies the worker's delay and has no effect in other modes, where listeners
// run on the caller's thread before Send returns.
void CAdSdk::Send(SDelivery delivery, int steps)
{
    double delay;
    {
        const std::lock_guard lock(m_mutex);
        if (m_mode != EAdSdkAnswerMode::Worker)
            delay = -1.0;
        else
            delay = m_workerDelaySeconds * steps;
    }
    if (delay < 0.0)
    {
        Apply(delivery);
        return;
    }
    {
        const std::lock_guard lock(m_workerMutex);
        const auto due =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay));
        m_pending.emplace(due, delivery);
        // Started with the first queued event, so a service that never uses Worker mode has no
        // thread to join.
        if (!m_worker.joinable())
            m_worker = std::thread([this] { WorkerLoop(); });
    }
    m_workerWake.notify_all();
}

void CAdSdk::Apply(const SDelivery& delivery)
{
    switch (delivery.Event)
    {
        case EEvent::RewardedAvailable:
        case EEvent::RewardedUnavailable:
        {
            const bool available = delivery.Event == EEvent::RewardedAvailable;
            {
                const std::lock_guard lock(m_mutex);
                m_rewardedAvailable = available;
            }
            Deliver([available](IAdSdkListener& l) { l.OnRewardedVideoAvailabilityChanged(available); });
            break;
        }
        case EEvent::Rewarded:
            Deliver([](IAdSdkListener& l) { l.OnRewardedVideoRewarded(); });
            break;
        case EEvent::RewardedClosed:
        {
            {
                const std::lock_guard lock(m_mutex);
                // Cleared before the listeners are called, so a handler that asks ShowingAd gets
                // None.
                m_showing = EAdSdkAd::None;
            }
            Deliver([](IAdSdkListener& l) { l.OnRewardedVideoClosed(); });
            // The next video is ready at once.
            Send({EEvent::RewardedAvailable});
            break;
        }
        case EEvent::RewardedShowFailed:
            Deliver([](IAdSdkListener& l) { l.OnRewardedVideoShowFailed(); });
            break;
        case EEvent::InterstitialLoaded:
        {
            const std::lock_guard lock(m_mutex);
            m_interstitialReady = true;
            break;
        }
        case EEvent::InterstitialClosed:
        {
            {
                const std::lock_guard lock(m_mutex);
                m_showing = EAdSdkAd::None;
            }
            Deliver([](IAdSdkListener& l) { l.OnInterstitialClosed(); });
            break;
        }
        case EEvent::InterstitialShowFailed:
            Deliver([](IAdSdkListener& l) { l.OnInterstitialShowFailed(); });
            break;
        case EEvent::Impression:
        {
            // Lives on this stack frame; Deliver calls the listeners before it returns, so a
            // listener must copy what it wants to keep.
            const SAdImpressionData data{kAdNetwork, AdUnitName(delivery.Ad), kInstanceName,
                                         kImpressionRevenueUsd};
            Deliver([&data](IAdSdkListener& l) { l.OnImpressionData(data); });
            break;
        }
        case EEvent::BannerLoadDue:
        {
            bool loaded;
            {
                const std::lock_guard lock(m_mutex);
                // Two quick requests in Worker mode queue two of these events; the first to arrive
                // answers both and the second ends here.
                if (!m_bannerLoading)
                    return;
                m_bannerLoading = false;
                loaded = m_initialized && m_bannerLoadFailures == 0;
                // A load before Init fails too but does not use up a set failure.
                if (m_initialized && m_bannerLoadFailures > 0)
                    --m_bannerLoadFailures;
                m_bannerLoaded = loaded;
            }
            if (loaded)
                Deliver([](IAdSdkListener& l) { l.OnBannerLoaded(); });
            else
                Deliver([](IAdSdkListener& l) { l.OnBannerLoadFailed(); });
            break;
        }
        case EEvent::None:
            break;
    }
}

// Calls the listeners from a copy of the list, without m_mutex, so a handler can query the service
// or add listeners; one added now hears the next delivery, not this one.
template <typename F>
void CAdSdk::Deliver(F&& call)
{
    const std::lock_guard delivering(m_deliveryMutex);
    std::vector<IAdSdkListener*> listeners;
    {
        const std::lock_guard lock(m_mutex);
        listeners = m_listeners;
    }
    for (IAdSdkListener* listener : listeners)
    {
        bool registered;
        {
            const std::lock_guard lock(m_mutex);
            registered = std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
        }
        // One removed by an earlier handler of this delivery may be gone already.
        if (registered)
            call(*listener);
    }
}

// Holds m_workerMutex except while it applies an event. Every wait is followed by a fresh look at
// the flag and the queue, because a wake may mean a stop, a new earlier entry or nothing at all.
void CAdSdk::WorkerLoop()
{
    std::unique_lock lock(m_workerMutex);
    while (!m_stopWorker)
    {
        if (m_pending.empty())
        {
            m_workerWake.wait(lock);
            continue;
        }
        const Clock::time_point due = m_pending.begin()->first;
        if (Clock::now() < due)
        {
            m_workerWake.wait_until(lock, due);
            continue;
        }
        const SDelivery delivery = m_pending.begin()->second;
        m_pending.erase(m_pending.begin());
        // Apply can call Send, as it does after a closed rewarded video, and Send locks this
        // mutex. The entry was copied and erased beforehand because the queue may change
        // meanwhile.
        lock.unlock();
        Apply(delivery);
        lock.lock();
    }
}
}  // namespace Platform
