#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/foundation/events/event.h"
#include "engine/foundation/services/remote_config_value.h"
#include "engine/foundation/time/task_runner.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"
#include "platform/services/services.h"

namespace VelmoEngine
{
// Client of the hosted remote configuration, keyed by a game's enumeration: a table of defaults
// (installed in the service by Init), a table of fetched values (filled when a fetch is
// activated) and GetValue answering the fetched value, else the default. Main thread only.
template <typename TKey>
class CFirebaseRemoteConfigBase
{
    static_assert(std::is_enum_v<TKey>, "remote values are keyed by an enumeration");

public:
    struct CDefaultRemoteConfigKey
    {
        TKey Id{};
        std::string Key;  // the remote key
        std::string DefaultValue;
    };

    // Values younger than this may come from the service's cache. [Units: s]
    static constexpr double kCacheExpirationSeconds = 12.0 * 60.0 * 60.0;
    // TryFetch activates only what arrives within this. [Units: s, real time]
    static constexpr double kFetchTimeLimitSeconds = 1.0;

    CFirebaseRemoteConfigBase() = default;
    CFirebaseRemoteConfigBase(const CFirebaseRemoteConfigBase&) = delete;
    CFirebaseRemoteConfigBase& operator=(const CFirebaseRemoteConfigBase&) = delete;
    virtual ~CFirebaseRemoteConfigBase() = default;

    // Installs the defaults in the service.
    virtual Platform::CVoidTask Init()
    {
        Platform::CVoidTask task;
        CTaskRunner::Run(InitDefaultConfig(task), task);
        return task;
    }

    // The fetched value, else the default; an empty value (logged) for a key that has neither.
    virtual CRemoteConfigValue GetValue(TKey pKey) const
    {
        if (const auto fetched = fetchedKeysDb.find(pKey); fetched != fetchedKeysDb.end())
            return fetched->second;
        if (const auto value = defaultKeysDb.find(pKey); value != defaultKeysDb.end())
            return value->second;
        Platform::CLog::Error(Platform::Format("Remote config key {0} has no value", KeyNumber(pKey)));
        return {};
    }

    // Makes the last fetch active and reads every key's value from it.
    virtual Platform::CVoidTask ActivateFetchedData()
    {
        Platform::CVoidTask task;
        CTaskRunner::Run(ActivateRoutine(task), task);
        return task;
    }

    virtual void CallOnFetchComplete() { OnFetchComplete.Invoke(); }

    // Fetches and activates what came, if it came successfully within the time limit; a later
    // answer stays unactivated and the values in use stay. Fails when the fetch failed in time.
    Platform::CVoidTask TryFetch()
    {
        Platform::CVoidTask task;
        CTaskRunner::Run(TryFetchRoutine(task), task);
        return task;
    }

    Platform::CTask<Platform::ERemoteFetchStatus> Fetch()
    {
        Platform::CTask<Platform::ERemoteFetchStatus> task;
        CTaskRunner::Run(FetchRoutine(task), task);
        return task;
    }

    // A key added twice is an error of the key table; the first one stays.
    void AddKey(const CDefaultRemoteConfigKey& key)
    {
        if (defaultKeysDb.contains(key.Id))
        {
            Platform::CLog::Error(Platform::Format("Remote config key {0} is added twice", key.Key));
            return;
        }
        Parse(defaultKeysDb[key.Id], key.Key, key.DefaultValue);
    }

    const std::optional<Platform::ERemoteFetchStatus>& LastFetchStatusDone() const
    {
        return m_lastFetchStatusDone;
    }
    // UTC seconds of the fetch that was last activated.
    const std::optional<int64_t>& LastDataActivationTime() const { return m_lastDataActivationTime; }

    CEvent<> OnFetchComplete;
    CEvent<> OnNewDataActivated;
    CEvent<> OnDataActivated;

    // Logs every parsed value and every fetch step.
    bool DebugLog = false;

protected:
    std::map<TKey, CRemoteConfigValue> defaultKeysDb;
    std::map<TKey, CRemoteConfigValue> fetchedKeysDb;

private:
    static Platform::IRemoteConfigService& Service() { return Platform::CServices::RemoteConfig(); }
    static long long KeyNumber(TKey key) { return static_cast<long long>(key); }

    void Parse(CRemoteConfigValue& value, const std::string& key, const std::string& text) const
    {
        if (DebugLog)
            Platform::CLog::Info("Firebase recieved " + text);
        value.Init(key, text);
    }

    Platform::CRoutine InitDefaultConfig(Platform::CVoidTask done)
    {
        std::map<std::string, std::string> defaults;
        for (const auto& [id, value] : defaultKeysDb)
            defaults[value.StringKey] = value.StringValue;
        const Platform::CVoidTask installed = Service().SetDefaults(std::move(defaults));
        co_await installed.Wait();
        done.SetResult({});
    }

    Platform::CRoutine TryFetchRoutine(Platform::CVoidTask done)
    {
        const Platform::CFrameClock& clock = Platform::CWorld::Current().Clock();
        const double deadline = clock.UnscaledTime() + kFetchTimeLimitSeconds;
        const Platform::CTask<Platform::ERemoteFetchStatus> fetch = Fetch();
        auto answeredOrLate = [fetch, deadline, &clock]
        { return fetch.IsDone() || clock.UnscaledTime() >= deadline; };
        co_await Platform::WaitUntil(answeredOrLate);
        if (fetch.Failed())
            std::rethrow_exception(fetch.Error());
        if (fetch.IsDone() && fetch.Result() == Platform::ERemoteFetchStatus::Success)
        {
            const Platform::CVoidTask activation = ActivateFetchedData();
            co_await activation.Wait();
        }
        done.SetResult({});
    }

    Platform::CRoutine FetchRoutine(Platform::CTask<Platform::ERemoteFetchStatus> done)
    {
        if (DebugLog)
            Platform::CLog::Info(Platform::Format("Firebase cache expiration {0}", kCacheExpirationSeconds));
        const Platform::CVoidTask fetched = Service().Fetch(kCacheExpirationSeconds);
        co_await fetched.Wait();
        const Platform::ERemoteFetchStatus status = Service().LastFetchStatus();
        m_lastFetchStatusDone = status;
        if (DebugLog)
            Platform::CLog::Info(std::string("Firebase config fetch - ") +
                                 Platform::RemoteFetchStatusName(status));
        if (status == Platform::ERemoteFetchStatus::Success)
            CallOnFetchComplete();
        else if (status == Platform::ERemoteFetchStatus::Failure)
            Platform::CLog::Error(std::string("Firebase remote config fail: ") +
                                  Platform::RemoteFetchFailureName(Service().LastFetchFailure()));
        done.SetResult(status);
    }

    Platform::CRoutine ActivateRoutine(Platform::CVoidTask done)
    {
        const Platform::CTask<bool> activation = Service().Activate();
        co_await activation.Wait();
        m_lastDataActivationTime = Service().LastFetchTime();
        for (const auto& [id, value] : defaultKeysDb)
            Parse(fetchedKeysDb[id], value.StringKey, Service().GetString(value.StringKey));
        OnDataActivated.Invoke();
        if (activation.Result())
            OnNewDataActivated.Invoke();
        done.SetResult({});
    }

    std::optional<Platform::ERemoteFetchStatus> m_lastFetchStatusDone;
    std::optional<int64_t> m_lastDataActivationTime;
};
}  // namespace VelmoEngine
