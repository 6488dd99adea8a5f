/*
 * Plays the remote configuration service from a local JSON file. Fetch leads to Answer, at once or
 * from a frame handler after the set delay, and Answer stores the values and the outcome. Fetched
 * values stay out of sight until Activate copies them to the active set, which GetString searches
 * before the defaults.
 */
#include "platform/services/local_remote_config_service.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/data_folder.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/files/storage.h"
#include "platform/object/world.h"
#include "platform/time/wall_clock.h"

namespace Platform
{
struct CLocalRemoteConfigService::SState
{
    std::filesystem::path File;
    // The outcome set for coming answers; Failure below is what the last answer gave.
    ERemoteFetchFailure FailWith = ERemoteFetchFailure::None;
    double AnswerDelaySeconds = 0.0;

    std::map<std::string, std::string> Defaults;
    // Kept apart from Active, so that a fetch alone changes nothing the game reads.
    std::map<std::string, std::string> Fetched;
    std::map<std::string, std::string> Active;
    bool FetchedNotActive = false;
    int64_t FetchedTime = 0;
    ERemoteFetchStatus Status = ERemoteFetchStatus::None;
    ERemoteFetchFailure Failure = ERemoteFetchFailure::None;
};

namespace
{
// The file's values as text; null (logged) when the file is not a JSON object.
std::optional<std::map<std::string, std::string>> ReadValues(const std::filesystem::path& file)
{
    std::map<std::string, std::string> values;
    // A missing file gives an empty map rather than null, so the fetch counts as a success.
    if (!CStorage::Exists(file))
        return values;
    const std::optional<std::vector<uint8_t>> bytes = CStorage::ReadAll(file);
    if (!bytes)
        return std::nullopt;
    // With exceptions off, broken text gives a discarded value, which is not an object either, so
    // the one check below catches both.
    const nlohmann::json json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object())
    {
        CLog::Error(Format("Remote config file {0} is not a JSON object", file.string()));
        return std::nullopt;
    }
    for (const auto& [key, value] : json.items())
    {
        // Text is taken without its JSON quotes, and numbers and bools as JSON writes them: true
        // becomes "true". Null, arrays and objects are skipped while the other keys are kept.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
        else
            CLog::Warning(Format("Remote config file {0}: the value of {1} is not a text, number or bool",
                                 file.string(), key));
    }
    return values;
}
}  // namespace

CLocalRemoteConfigService::CLocalRemoteConfigService() : m_state(std::make_shared<SState>()) {}

void CLocalRemoteConfigService::SetFile(std::filesystem::path file)
{
    m_state->File = std::move(file);
}

void CLocalRemoteConfigService::SetFailure(ERemoteFetchFailure failure)
{
    m_state->FailWith = failure;
}

void CLocalRemoteConfigService::SetAnswerDelay(double seconds)
{
    m_state->AnswerDelaySeconds = seconds;
}

CVoidTask CLocalRemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults)
{
    m_state->Defaults = std::move(defaults);
    return CVoidTask::FromResult({});
}

CVoidTask CLocalRemoteConfigService::Fetch(double /*cacheExpirationSeconds: a local file is never stale*/)
{
    CVoidTask task;
    // Without a world there is no clock to wait on, so the answer comes at once even when a delay
    // is set.
    if (m_state->AnswerDelaySeconds <= 0.0 || !CWorld::HasCurrent())
    {
        Answer(*m_state, task);
        return task;
    }
    CWorld& world = CWorld::Current();
    // Asked at 10 s with a delay of 2 s, the answer comes in the first Input phase at 12 s or
    // later.
    const double due = world.Clock().UnscaledTime() + m_state->AnswerDelaySeconds;
    // The handler needs its own id to remove itself, but the id is known only once it has been
    // added. The shared int is filled in afterwards and read when the handler runs.
    auto handlerId = std::make_shared<int>(0);
    *handlerId = world.AddPhaseHandler(EFramePhase::Input,
                                       [state = m_state, task, due, handlerId, &world]
                                       {
                                           if (world.Clock().UnscaledTime() < due)
                                               return;
                                           world.RemovePhaseHandler(*handlerId);
                                           Answer(*state, task);
                                       });
    return task;
}

void CLocalRemoteConfigService::Answer(SState& state, const CVoidTask& task)
{
    // Failure is assumed until the file has been read. A failed answer leaves the earlier fetched
    // values and their time as they were.
    state.Status = ERemoteFetchStatus::Failure;
    state.Failure = state.FailWith;
    if (state.FailWith == ERemoteFetchFailure::None)
    {
        const std::filesystem::path file =
            state.File.empty() ? CDataFolder::Get() / CLocalRemoteConfigService::kFileName : state.File;
        if (std::optional<std::map<std::string, std::string>> values = ReadValues(file))
        {
            state.Fetched = std::move(*values);
            state.FetchedNotActive = true;
            state.FetchedTime = CWallClock::Get().UtcNowSeconds();
            state.Status = ERemoteFetchStatus::Success;
        }
        else
            state.Failure = ERemoteFetchFailure::Error;
    }
    // Comes last, so that whoever awaits the task finds the outcome in place. The task completes
    // after a failure too; callers learn of it from LastFetchStatus.
    task.SetResult({});
}

ERemoteFetchStatus CLocalRemoteConfigService::LastFetchStatus() const
{
    return m_state->Status;
}

ERemoteFetchFailure CLocalRemoteConfigService::LastFetchFailure() const
{
    return m_state->Failure;
}

int64_t CLocalRemoteConfigService::LastFetchTime() const
{
    return m_state->FetchedTime;
}

CTask<bool> CLocalRemoteConfigService::Activate()
{
    SState& state = *m_state;
    // A second call without a successful fetch in between answers false. A fetch that brought the
    // same values still counts as new.
    const bool activated = state.FetchedNotActive;
    if (activated)
    {
        state.Active = state.Fetched;
        state.FetchedNotActive = false;
    }
    return CTask<bool>::FromResult(activated);
}

std::string CLocalRemoteConfigService::GetString(const std::string& key) const
{
    // The order gives active values precedence; an active empty text also hides the default.
    for (const std::map<std::string, std::string>* values : {&m_state->Active, &m_state->Defaults})
        if (auto found = values->find(key); found != values->end())
            return found->second;
    return {};
}
}  // namespace Platform
