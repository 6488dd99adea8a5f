#pragma once

#include <memory>
#include <type_traits>

#include "engine/foundation/services/firebase_crashlytics.h"
#include "engine/foundation/services/firebase_remote_config_base.h"
#include "engine/foundation/time/task_runner.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace VelmoEngine
{
// Start-up of the hosted services: checks (and lets the services repair) what they need, then
// installs the remote configuration's defaults. Holds the crash-report wrapper and the remote
// configuration client for the whole run.
template <typename TRemoteConfig, typename TKey>
class CFirebase
{
    static_assert(std::is_base_of_v<CFirebaseRemoteConfigBase<TKey>, TRemoteConfig>,
                  "the client is a remote configuration over the same keys");

public:
    explicit CFirebase(std::unique_ptr<TRemoteConfig> remoteConfig) : m_remoteConfig(std::move(remoteConfig))
    {
    }
    CFirebase(const CFirebase&) = delete;
    CFirebase& operator=(const CFirebase&) = delete;
    virtual ~CFirebase() = default;

    // True once the services' dependency check succeeded.
    bool Inited() const { return m_firebaseApp != nullptr; }
    CFirebaseCrashlytics& Crashlytics() { return m_crashlytics; }
    TRemoteConfig& RemoteConfig() { return *m_remoteConfig; }

    // Answers whether the services are up; once they are, again at once.
    virtual Platform::CTask<bool> Init()
    {
        if (Inited())
            return Platform::CTask<bool>::FromResult(true);
        Platform::CTask<bool> task;
        CTaskRunner::Run(InitRoutine(task), task);
        return task;
    }

private:
    Platform::CRoutine InitRoutine(Platform::CTask<bool> done)
    {
        const Platform::CTask<Platform::EDependencyStatus> check =
            Platform::CServices::App().CheckAndFixDependencies();
        co_await check.Wait();
        if (check.Result() == Platform::EDependencyStatus::Available)
            m_firebaseApp = &Platform::CServices::App();
        else
            Platform::CLog::Error(Platform::Format("Could not resolve all Firebase dependencies: {0}",
                                                   Platform::DependencyStatusName(check.Result())));
        if (Inited())
        {
            const Platform::CVoidTask defaults = m_remoteConfig->Init();
            co_await defaults.Wait();
        }
        done.SetResult(Inited());
    }

    Platform::IHostedApp* m_firebaseApp = nullptr;
    CFirebaseCrashlytics m_crashlytics;
    std::unique_ptr<TRemoteConfig> m_remoteConfig;
};
}  // namespace VelmoEngine
