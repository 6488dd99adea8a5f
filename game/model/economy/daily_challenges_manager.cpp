/*
 * Keeps the player's stored challenges in step with the calendar and turns reported progress into
 * finished challenges. The constructor makes a set or reuses the stored one, and a routine on
 * timerHost then replaces it at midnight. challengesDb joins the stored challenges with their
 * table records through raw pointers, so it is rebuilt with each new set. Progress calls go
 * through that map, and the call that reaches the required amount sends the report and the event,
 * and also advances CompleteAll.
 */
#include "game/model/economy/daily_challenges_manager.h"

#include <utility>

#include "engine/foundation/core/math.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/time.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/component.h"

namespace Pexora
{
using VelmoEngine::CMath;

CDailyChallengesManager::CDailyChallengesManager(CPlayerDataManager& playerDataManager,
                                                 const CResourceManagerChallenge& challengeResources,
                                                 Platform::CComponent& timerHost, FRandomIndex randomIndex,
                                                 FChallengeFinishedReport reportFinished)
    : playerDataManager(playerDataManager),
      challengeResources(challengeResources),
      timerHost(timerHost),
      timerHostLife(timerHost.LifeToken()),
      randomIndex(std::move(randomIndex)),
      reportFinished(std::move(reportFinished)),
      challengesDb(DailyChallenges)
{
    const int64_t now = CTime::GetTime();
    // At midnight itself the set is due now; the timer then makes the next day's set at once.
    const int64_t untilReset = CTime::GetTimeUntilMidnight() % CTime::kSecondsPerDay;
    // A stored reset time still ahead means the saved set is current: its progress is kept and
    // just the lookup map is rebuilt.
    if (playerDataManager.Challenges().NextReset() <= now)
        GenerateNewChallenges(now + untilReset);
    else
        CacheChallenges();
    ScheduleNextReset(untilReset);
}

CDailyChallengesManager::~CDailyChallengesManager()
{
    // The routine works through this, so it must not resume once the manager is gone.
    StopTimer();
}

void CDailyChallengesManager::GenerateNewChallenges(int64_t nextResetTime)
{
    CPlayerDataChallenges& challenges = playerDataManager.Challenges();
    challenges.GenerateNew(CDailyChallengeDraw::Draw(challengeResources, randomIndex));
    challenges.SetNextTime(nextResetTime);
    playerDataManager.Progress().ResetDailySeries();
    // The map is rebuilt before the event, so a listener that reports progress at once reaches the
    // new challenges and not the replaced ones.
    CacheChallenges();
    OnNewChallengesGenerated.Invoke();
}

void CDailyChallengesManager::CacheChallenges()
{
    // The entries point at elements of the player data's vector. Adding or removing elements there
    // can leave them dangling until this runs again.
    challengesDb.clear();
    for (CDailyChallenge& challenge : playerDataManager.Challenges().DailyChallenges())
    {
        // A challenge the table no longer has cannot progress; it stays in the set until the next one.
        const CConfigDailyChallenge* config = challengeResources.GetConfig(challenge.Id());
        if (config != nullptr)
            challengesDb.emplace(challenge.Id(), SChallengeEntry{&challenge, config});
    }
}

void CDailyChallengesManager::ScheduleNextReset(int64_t seconds)
{
    StopTimer();
    // Set before the routine starts, because its wait condition reads this field.
    timerResetTime = CTime::GetTime() + seconds;
    resetTimer = timerHost.StartRoutine(ResetAtMidnights());
    if (!resetTimer.Valid())
        Platform::CLog::Error(
            Platform::Format("Daily challenges reset timer cannot run on {0}", timerHost.Name()));
}

int64_t CDailyChallengesManager::GetTimeUntilNextReset() const
{
    constexpr int64_t kResetSeconds = int64_t{ResetHours} * 3600;
    // 24 hours make 86400 seconds, so a full day left becomes 0 and any shorter time is unchanged.
    return CTime::GetTimeUntilMidnight() % kResetSeconds;
}

std::vector<CDailyChallenge>& CDailyChallengesManager::GetAllChallenges()
{
    return playerDataManager.Challenges().DailyChallenges();
}

void CDailyChallengesManager::AddChallengeProgress(EDailyChallenge id, int amount)
{
    const SChallengeEntry* entry = FindUnfinished(id);
    if (entry == nullptr)
        return;
    // With 5 required and 3 reached, 2 are missing: an amount of 4 is cut to 2, and a negative
    // amount becomes 0.
    const int missing = entry->Config->GetRequiredAmount() - entry->Challenge->CurrentProgress();
    entry->Challenge->AddProgress(CMath::Clamp(amount, 0, missing));
    OnChallengeFinished(id, *entry->Config, *entry->Challenge);
}

void CDailyChallengesManager::SetChallengeProgress(EDailyChallenge id, int value)
{
    const SChallengeEntry* entry = FindUnfinished(id);
    if (entry == nullptr)
        return;
    // Unlike adding, this can also lower the progress of an unfinished challenge. With 10
    // required, a value of 12 becomes 10 and finishes it.
    entry->Challenge->SetProgress(CMath::Clamp(value, 0, entry->Config->GetRequiredAmount()));
    OnChallengeFinished(id, *entry->Config, *entry->Challenge);
}

int64_t CDailyChallengesManager::NextResetTime()
{
    return CTime::GetTime() + CTime::GetTimeUntilMidnight();
}

const CDailyChallengesManager::SChallengeEntry* CDailyChallengesManager::FindUnfinished(
    EDailyChallenge id) const
{
    const auto it = challengesDb.find(id);
    if (it == challengesDb.end())
        return nullptr;
    const SChallengeEntry& entry = it->second;
    // A finished challenge gives null here, which keeps its report and event from being sent a
    // second time.
    return entry.Challenge->CurrentProgress() < entry.Config->GetRequiredAmount() ? &entry : nullptr;
}

void CDailyChallengesManager::OnChallengeFinished(EDailyChallenge id, const CConfigDailyChallenge& config,
                                                  const CDailyChallenge& challenge)
{
    // Both callers clamp progress to the required amount, so testing for equality is enough.
    if (challenge.CurrentProgress() != config.GetRequiredAmount())
        return;
    // This calls back into OnChallengeFinished, and the id check ends the recursion there. When
    // this step completes CompleteAll, its report and event come before those of the challenge
    // that caused it.
    if (id != EDailyChallenge::CompleteAll)
        AddChallengeProgress(EDailyChallenge::CompleteAll, 1);
    if (reportFinished)
        reportFinished(id);
    OnChallengeCompleted.Invoke(id);
}

Platform::CRoutine CDailyChallengesManager::ResetAtMidnights()
{
    // The wall clock, not frame time: a game left in the background over midnight resets on return.
    const auto resetDue = [this] { return CTime::GetTime() >= timerResetTime; };
    for (;;)
    {
        co_await Platform::WaitUntil(resetDue);
        // The next time is counted from now, not from the missed midnight: a set due on Monday but
        // noticed on Thursday is replaced once, and the next one is due at Friday's midnight.
        timerResetTime = NextResetTime();
        GenerateNewChallenges(timerResetTime);
    }
}

void CDailyChallengesManager::StopTimer()
{
    // timerHost is a plain reference, so the life token is asked first whether the host still
    // exists. The handle is cleared in either case.
    const auto hostLife = timerHostLife.lock();
    if (resetTimer.Valid() && hostLife && hostLife->Alive)
        timerHost.StopRoutine(resetTimer);
    resetTimer = {};
}
}  // namespace Pexora
