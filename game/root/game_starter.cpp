/*
 * Runs the start-up sequence of the game as one coroutine, started when the component begins. It
 * makes the base root first, because the loading screen and the services used here are reached
 * through it, then brings up the services, fetches the remote configuration, makes the game
 * controller and loads the first game system. The loading bar's target rises after each stage,
 * from 0.3 to 1. A stage that cannot go on, or an exception that leaves the coroutine, ends in
 * Stop, which logs the reason and requests a quit with exit code 1.
 */
#include "game/root/game_starter.h"

#include <exception>

#include "engine/foundation/time/timer_extensions.h"
#include "game/interface/ui_loading_screen.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/systems/game_system_manager.h"
#include "game/root/base_game.h"
#include "game/root/game_controller.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/quit_request.h"
#include "services/ads_manager_pexora.h"
#include "services/facebook.h"
#include "services/firebase.h"
#include "services/in_app_update.h"
#include "services/remote_config_pexora.h"

namespace Pexora
{
// Gives null while there is no base root; StartSteps calls it only after that root is known to
// exist.
CUiLoadingScreen* CGameStarter::loadingScreen() const
{
    return CBaseGame::IsNull() ? nullptr : CBaseGame::Instance()->LoadingScreen();
}

// Keeps a root that already exists, so a second call changes nothing.
void CGameStarter::CreateBaseGame()
{
    if (CBaseGame::IsNull())
        CBaseGame::CreateInstance(nullptr);
}

void CGameStarter::CreateGameController()
{
    if (CGameController::IsNull())
        CGameController::CreateInstance(nullptr);
}

void CGameStarter::StartGame()
{
    VelmoEngine::CCoroutineExtension::StartExtendedCoroutine(*this, StartSteps(),
                                                             [this](std::exception_ptr error)
                                                             {
                                                                 // A null exception_ptr means the coroutine ran to
                                                                 // its end, which includes a run that called Stop
                                                                 // itself.
                                                                 if (!error)
                                                                     return;
                                                                 try
                                                                 {
                                                                     std::rethrow_exception(error);
                                                                 }
                                                                 catch (const std::exception& e)
                                                                 {
                                                                     Stop(e.what());
                                                                 }
                                                                 catch (...)
                                                                 {
                                                                     Stop("unknown error");
                                                                 }
                                                             });
}

// Only requests the quit and returns, so StartSteps must co_return right after each call or it
// would go on with the next stage.
void CGameStarter::Stop(const std::string& reason)
{
    const std::string message = Platform::Format("Start-up stopped: {0}", reason);
    Platform::CLog::Error(message);
    Platform::CQuitRequest::Request(kStartFailedExitCode, message);
}

Platform::CRoutine CGameStarter::StartSteps()
{
    CreateBaseGame();
    CBaseGame* baseGame = CBaseGame::Instance();
    if (baseGame == nullptr)
    {
        Stop("the first root could not be made");
        co_return;
    }
    // The root can exist without being ready; its LoadError then becomes the reason.
    if (!baseGame->IsReady())
    {
        Stop(baseGame->LoadError());
        co_return;
    }
    loadingScreen()->SetTargetLoadingValue(kLoadingAfterBaseGame);

    const Platform::CTask<bool> firebaseInit = baseGame->Firebase()->Init();
    co_await firebaseInit.Wait();
    baseGame->Facebook()->Init();
    co_await baseGame->InitServices();
    baseGame->InAppUpdate()->TryUpdate(false, nullptr);
    loadingScreen()->SetTargetLoadingValue(kLoadingAfterServices);

    // A failed fetch is logged and start-up goes on, unlike an exception from the steps before,
    // which reaches the handler in StartGame and ends the run.
    try
    {
        const Platform::CVoidTask fetch = baseGame->Firebase()->RemoteConfig().TryFetch();
        co_await fetch.Wait();
    }
    catch (const std::exception& e)
    {
        Platform::CLog::Error(Platform::Format("RemoteConfig - {0}", e.what()));
    }
    loadingScreen()->SetTargetLoadingValue(kLoadingAfterRemoteConfig);

    baseGame->AdsManager()->InitializeAdProviders();
    // Read only after the fetch attempt above. The value 1 leaves interstitials out; 0 or any
    // other number sets them up.
    if (baseGame->Firebase()->RemoteConfig().GetValue(ERemoteConfigKey::AdNotReadyAB).IntValue != 1)
        baseGame->AdsManager()->InitInterstitial();

    CreateGameController();
    CGameController* gameController = CGameController::Instance();
    if (gameController == nullptr)
    {
        Stop("the second root could not be made");
        co_return;
    }
    if (!gameController->IsReady())
    {
        Stop(gameController->LoadError());
        co_return;
    }
    baseGame->AdsManager()->Banner().Init();

    const ETutorialState tutorial = gameController->PlayerDataManager()->Progress().TutorialState();
    // Compares the states by number: those below OpenDailyChallenge open the arena, that state
    // itself and those above it open the world map.
    const EGameSystemType first = ToInt(tutorial) < ToInt(ETutorialState::OpenDailyChallenge)
                                      ? EGameSystemType::Arena
                                      : EGameSystemType::World;
    gameController->GameSystemManager()->LoadGameSystem(first, false, nullptr);
    loadingScreen()->SetTargetLoadingValue(kLoadingDone);
}
}  // namespace Pexora
