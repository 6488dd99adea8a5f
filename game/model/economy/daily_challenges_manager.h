#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/foundation/events/event.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/resource_managers.h"
#include "game/model/economy/daily_challenge_draw.h"
#include "game/model/player_data/player_data_daily_challenge.h"
#include "platform/object/life_token.h"
#include "platform/routines/routine.h"

namespace Platform
{
class CComponent;
}

namespace Pexora
{
class CPlayerDataManager;

// Reports a finished challenge to analytics; the start-up sets it once the services are up.
using FChallengeFinishedReport = std::function<void(EDailyChallenge challenge)>;

// Today's four daily challenges: made at the first start after the stored reset time and again at
// every local midnight while the game runs, fed by the battle, the arena and the feature screens.
class CDailyChallengesManager
{
public:
    static constexpr int DailyChallenges = 4;
    static constexpr int ResetHours = 24;

    // Makes a new set when the stored one is due, then watches the wall clock for the next midnight on
    // the timer host's routines. The player data, the table and the host must outlive the manager.
    CDailyChallengesManager(CPlayerDataManager& playerDataManager,
                            const CResourceManagerChallenge& challengeResources,
                            Platform::CComponent& timerHost,
                            FRandomIndex randomIndex = CDailyChallengeDraw::SharedRandom(),
                            FChallengeFinishedReport reportFinished = {});
    ~CDailyChallengesManager();
    CDailyChallengesManager(const CDailyChallengesManager&) = delete;
    CDailyChallengesManager& operator=(const CDailyChallengesManager&) = delete;

    VelmoEngine::CEvent<> OnNewChallengesGenerated;
    VelmoEngine::CEvent<EDailyChallenge> OnChallengeCompleted;

    void GenerateNewChallenges(int64_t nextResetTime);
    void CacheChallenges();
    // Makes a new set once the wall clock has passed seconds from now, and again at every following
    // local midnight; a second call replaces the first.
    void ScheduleNextReset(int64_t seconds);
    // Seconds to the next local midnight, 0 at midnight itself (the screens' countdown).
    int64_t GetTimeUntilNextReset() const;
    // Today's challenges in the order they were drawn.
    std::vector<CDailyChallenge>& GetAllChallenges();

    // Both ignore an id that is not in today's set and a challenge already finished.
    void AddChallengeProgress(EDailyChallenge id, int amount);
    void SetChallengeProgress(EDailyChallenge id, int value);

private:
    // UTC second of the next local midnight; at midnight itself the one a day later, so a set made then
    // is not due again at once.
    static int64_t NextResetTime();

    struct SChallengeEntry
    {
        CDailyChallenge* Challenge = nullptr;
        const CConfigDailyChallenge* Config = nullptr;
    };

    // Today's challenge of that id with its record when it can still progress, else null.
    const SChallengeEntry* FindUnfinished(EDailyChallenge id) const;
    void OnChallengeFinished(EDailyChallenge id, const CConfigDailyChallenge& config,
                             const CDailyChallenge& challenge);
    Platform::CRoutine ResetAtMidnights();
    void StopTimer();

    CPlayerDataManager& playerDataManager;
    const CResourceManagerChallenge& challengeResources;
    Platform::CComponent& timerHost;
    std::weak_ptr<Platform::SLifeToken> timerHostLife;
    FRandomIndex randomIndex;
    FChallengeFinishedReport reportFinished;
    std::unordered_map<EDailyChallenge, SChallengeEntry> challengesDb;
    Platform::CRoutineHandle resetTimer;
    int64_t timerResetTime = 0;  // UTC seconds at which the timer makes the next set
};
}  // namespace Pexora
