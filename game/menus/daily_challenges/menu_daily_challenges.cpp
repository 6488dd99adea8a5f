/*
 * Keeps a fixed set of pooled rows in step with the player's daily challenges and counts down to
 * the next set. Init creates the rows once; opening the menu repaints them, starts the countdown
 * coroutine and listens for newly generated challenges, and closing undoes the last two. A reset
 * while the menu is open repaints the rows and restarts the countdown.
 */
#include "game/menus/daily_challenges/menu_daily_challenges.h"

#include "engine/foundation/localisation/translation.h"
#include "engine/foundation/time/velmo_time_span.h"
#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/menus/daily_challenges/menu_daily_challenges_template.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
constexpr const char* kTimerKey = "Menu.DailyChallenges.Timer";
}  // namespace

VelmoEngine::CMenuBase* CMenuDailyChallenges::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    VelmoEngine::SSimplePoolTemplate<CMenuDailyChallengesTemplate> row;
    row.Make = [this](Platform::CObject* parent)
    { return World().InstantiateWith<CMenuDailyChallengesTemplate>(rowTemplate, parent); };
    pool = std::make_unique<VelmoEngine::CSimplePool<CMenuDailyChallengesTemplate>>(
        row, CDailyChallengesManager::DailyChallenges, rowsParent != nullptr ? rowsParent : &Object());
    templates.clear();
    // A row whose object can't be created is left out, so templates may hold fewer entries than
    // the pool size, and Repaint checks both lengths.
    for (int i = 0; i < CDailyChallengesManager::DailyChallenges; ++i)
        if (CMenuDailyChallengesTemplate* item = pool->Get().item)
        {
            // Has to come before any Repaint, because a row reaches the context through its menu.
            item->SetMenu(*this);
            templates.push_back(item);
        }
    newChallengesInText.Init();
    return CMenuPexora::Init(manager);
}

void CMenuDailyChallenges::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    if (context != nullptr && context->Screen != nullptr)
        context->Screen->ShowBackground(EBattleResult::Victory, nullptr);
    Repaint();
    if (context != nullptr && context->Challenges != nullptr)
        context->Challenges->OnNewChallengesGenerated.AddListener(
            {this, &CMenuDailyChallenges::OnChallengesReset});
}

void CMenuDailyChallenges::MenuCloseStart()
{
    CMenuPexora::MenuCloseStart();
    StopTimer();
    StopListening();
}

void CMenuDailyChallenges::UnregisterEvents()
{
    StopListening();
}

void CMenuDailyChallenges::StopListening()
{
    // The object and method pair must match the one added in MenuOpenStart for the listener to be
    // found. Both closing and UnregisterEvents come here.
    if (context != nullptr && context->Challenges != nullptr)
        context->Challenges->OnNewChallengesGenerated.RemoveListener(
            {this, &CMenuDailyChallenges::OnChallengesReset});
}

void CMenuDailyChallenges::Repaint()
{
    if (context == nullptr || context->PlayerData == nullptr)
        return;
    // Taken by reference, since each row keeps a pointer to its challenge and sets the claim flags
    // through it.
    std::vector<CDailyChallenge>& challenges = context->PlayerData->Challenges().DailyChallenges();
    for (size_t i = 0; i < templates.size() && i < challenges.size(); ++i)
        templates[i]->Repaint(challenges[i]);
    SetTimer();
}

void CMenuDailyChallenges::OnChallengesReset()
{
    StopTimer();
    Repaint();
}

void CMenuDailyChallenges::SetTimer()
{
    StopTimer();
    // Countdown never shows a negative time, so -1 makes its first pass write the text even if the
    // seconds match those of the last run.
    shownSeconds = -1;
    timerCoroutine = StartRoutine(Countdown());
}

void CMenuDailyChallenges::StopTimer()
{
    if (timerCoroutine.Valid())
        StopRoutine(timerCoroutine);
    timerCoroutine = {};
}

Platform::CRoutine CMenuDailyChallenges::Countdown()
{
    while (context != nullptr && context->Challenges != nullptr)
    {
        const int64_t seconds = context->Challenges->GetTimeUntilNextReset();
        // A negative time ends the routine and leaves the last text in place.
        if (seconds < 0)
            break;
        // The text changes once a second; the frames between keep it.
        if (seconds != shownSeconds)
        {
            shownSeconds = seconds;
            const std::string& time =
                VelmoEngine::SVelmoTimeSpan(seconds, &VelmoEngine::SVelmoTimeSpan::DefaultFormat()).GetTime();
            newChallengesInText.SetText(
                VelmoEngine::CTranslation::Instance()->GetText(kTimerKey, {time}).value_or(kTimerKey));
        }
        co_await Platform::NextFrame();
    }
    timerCoroutine = {};
}
}  // namespace Pexora
