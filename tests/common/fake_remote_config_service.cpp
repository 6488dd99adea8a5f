/*
 * Plays a remote configuration fetch in steps the test can drive. Fetch opens a new task, Answer
 * records the chosen outcome and completes that task, and Activate moves the fetched values to
 * where GetString looks first.
 */
#include "tests/common/fake_remote_config_service.h"

namespace PexoraTest
{
namespace
{
constexpr int64_t kFetchTimeStep = 100;  // each answer is this much later than the previous [Units: s]
}

void CFakeRemoteConfigService::Answer()
{
    m_status = AnswerStatus;
    m_failure = AnswerFailure;
    if (AnswerStatus == Platform::ERemoteFetchStatus::Success)
    {
        m_fetched = Remote;
        m_fetchedNotActive = true;
        m_fetchTime += kFetchTimeStep;
    }
    m_pending.SetResult({});
}

Platform::CVoidTask CFakeRemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults)
{
    ++SetDefaultsCalls;
    Defaults = std::move(defaults);
    return Platform::CVoidTask::FromResult({});
}

Platform::CVoidTask CFakeRemoteConfigService::Fetch(double /*cacheExpirationSeconds*/)
{
    ++FetchCalls;
    // Replaced before Answer can run, so the answer completes this fetch's task and not one an
    // earlier fetch already finished.
    m_pending = Platform::CVoidTask();
    if (AnswerAtOnce)
        Answer();
    return m_pending;
}

Platform::CTask<bool> CFakeRemoteConfigService::Activate()
{
    ++ActivateCalls;
    // True only for the first activation after a successful answer; a second one in a row returns
    // false and keeps the active values.
    const bool activated = m_fetchedNotActive;
    if (activated)
        m_active = m_fetched;
    m_fetchedNotActive = false;
    return Platform::CTask<bool>::FromResult(activated);
}

std::string CFakeRemoteConfigService::GetString(const std::string& key) const
{
    for (const std::map<std::string, std::string>* values : {&m_active, &Defaults})
        if (auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}
}  // namespace PexoraTest
