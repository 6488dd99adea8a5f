/*
 * Stands in for the remote configuration service without a network. Public fields choose what the
 * next answer brings and count the calls, while private ones hold what earlier answers left.
 * Values go from Remote to m_fetched on a successful answer and on to m_active in Activate, and
 * only then does GetString return them.
 */
#pragma once

#include <exception>
#include <map>
#include <string>

#include "platform/services/remote_config_service.h"

namespace PexoraTest
{
// Remote configuration whose fetches answer when the test says, with the status it chose.
class CFakeRemoteConfigService final : public Platform::IRemoteConfigService
{
public:
    // What the next answer brings.
    std::map<std::string, std::string> Remote;
    Platform::ERemoteFetchStatus AnswerStatus = Platform::ERemoteFetchStatus::Success;
    Platform::ERemoteFetchFailure AnswerFailure = Platform::ERemoteFetchFailure::None;
    // Otherwise a fetch waits for Answer or Fail.
    bool AnswerAtOnce = true;

    std::map<std::string, std::string> Defaults;
    int SetDefaultsCalls = 0;
    int FetchCalls = 0;
    int ActivateCalls = 0;

    void Answer();
    // Ends the open task with an error and leaves status, failure, time and values as they were.
    // It needs AnswerAtOnce off, or Fetch has already answered.
    void Fail(std::exception_ptr error) { m_pending.SetError(std::move(error)); }

    Platform::CVoidTask SetDefaults(std::map<std::string, std::string> defaults) override;
    Platform::CVoidTask Fetch(double cacheExpirationSeconds) override;
    Platform::ERemoteFetchStatus LastFetchStatus() const override { return m_status; }
    Platform::ERemoteFetchFailure LastFetchFailure() const override { return m_failure; }
    int64_t LastFetchTime() const override { return m_fetchTime; }
    Platform::CTask<bool> Activate() override;
    std::string GetString(const std::string& key) const override;

private:
    Platform::CVoidTask m_pending;
    Platform::ERemoteFetchStatus m_status = Platform::ERemoteFetchStatus::None;
    Platform::ERemoteFetchFailure m_failure = Platform::ERemoteFetchFailure::None;
    std::map<std::string, std::string> m_fetched;
    std::map<std::string, std::string> m_active;
    bool m_fetchedNotActive = false;
    // Moves only on success: 100 after the first, 200 after the second.
    int64_t m_fetchTime = 0;
};
}  // namespace PexoraTest
