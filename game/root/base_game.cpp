/*
 * Starts the game's base systems in a fixed order and holds on to them. Init creates the hosted
 * services, looks up the components below its own object, loads the config tables and the layouts,
 * then builds the tooltip and the loading screen. A failure in one of these loading steps stores
 * loadError and returns with ready still false, so nothing after it is initialised. InitServices
 * is a separate coroutine that waits for the online services.
 */
#include "game/root/base_game.h"

#include "engine/foundation/localisation/translation.h"
#include "engine/presentation/layout/layout_library.h"
#include "game/interface/ui_loading_screen.h"
#include "game/interface/ui_marker_manager.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/config/config_data_loader.h"
#include "game/model/config/resources.h"
#include "game/model/systems/scene_manager.h"
#include "game/root/ads_banner_area.h"
#include "game/root/config_data_validator.h"
#include "game/root/hud_layouts.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"
#include "platform/services/analytics_service.h"
#include "platform/services/services.h"
#include "services/ads_manager_pexora.h"
#include "services/facebook.h"
#include "services/firebase.h"
#include "services/in_app_update.h"
#include "services/notifications_pexora.h"
#include "services/remote_config_pexora.h"

namespace Pexora
{
// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them forward.
CBaseGame::CBaseGame() = default;
CBaseGame::~CBaseGame() = default;

void CBaseGame::Init()
{
    CSingleton::Init();
    firebase = std::make_unique<CFirebase>(std::make_unique<CRemoteConfigPexora>());
    facebook = std::make_unique<CFacebook>();

    resources = Object().GetComponentInChildren<CResources>(true);
    sceneManager = Object().GetComponentInChildren<CSceneManager>(true);
    audioController = Object().GetComponentInChildren<CAudioController>(true);
    adsManager = Object().GetComponentInChildren<CAdsManagerPexora>(true);
    inAppUpdate = Object().GetComponentInChildren<CInAppUpdate>(true);
    markerManager = Object().GetComponentInChildren<CUiMarkerManager>(true);

    const SConfigLoadResult loaded = resources->Init(CConfigDataLoader(&ValidateConfigTables));
    if (!loaded.IsOk())
    {
        // Running on broken designer data would only fail later and further from the cause.
        loadError = loaded.Message;
        Platform::CLog::Error(Platform::Format("The game data cannot be used: {0}", loaded.Message));
        return;
    }
    // A broken layout stops the start as broken config data does; the library logged it already.
    if (std::optional<std::string> layoutError = VelmoEngine::CLayoutLibrary::LoadAll())
    {
        loadError = std::move(*layoutError);
        return;
    }
    if (!BuildHud())
        return;
    VelmoEngine::CTranslation::Instance()->SetLanguage(std::string("en"));

    notifications = CNotificationsPexora::Start();
    notifications->RequestAuthorization(*this);

    sceneManager->Init(*resources);
    audioController->Init();
    // Both hooks are in place before Initialize, and they reach firebase and tooltip through this
    // when called; tooltip exists by now because BuildHud has succeeded.
    adsManager->Hooks().RemoteValue = [this](ERemoteConfigKey key)
    { return firebase->RemoteConfig().GetValue(key).IntValue; };
    adsManager->Hooks().ShowTooltip = [this](std::string_view key) { tooltip->ShowLocalized(key); };
    adsManager->Initialize();
    bannerArea = std::make_unique<CAdsBannerArea>(*adsManager);
    tooltip->Init();
    inAppUpdate->Init();
    loadingScreen->Init();
    markerManager->Init();
    loadingScreen->StartLoading();
    ready = true;
}

bool CBaseGame::BuildHud()
{
    // Both are attempted before the test, so one missing fails the build even if the other was
    // made; the message names both layouts.
    tooltip = World().InstantiateWith<CUiSimpleTooltip>(kTooltipLayout, &Object());
    loadingScreen = World().InstantiateWith<CUiLoadingScreen>(kLoadingScreenLayout, &Object());
    if (tooltip != nullptr && loadingScreen != nullptr)
        return true;
    loadError = Platform::Format("the layouts {0} and {1} must make a tooltip and a loading screen",
                                 kTooltipLayout, kLoadingScreenLayout);
    Platform::CLog::Error(loadError);
    return false;
}

Platform::CRoutine CBaseGame::InitServices()
{
    const Platform::CVoidTask core = Platform::CServices::OnlineServicesCore().Initialize();
    co_await core.Wait();
    const Platform::CVoidTask consents = Platform::CServices::Analytics().CheckRequiredConsents();
    try
    {
        // Only a failed consent check is logged and passed over, letting the routine end normally;
        // another kind of exception leaves it.
        co_await consents.Wait();
    }
    catch (const Platform::CConsentCheckError& error)
    {
        Platform::CLog::Error(Platform::Format("Analytics consent check - {0}", error.what()));
    }
}

void CBaseGame::OnAppFocus(bool focus)
{
    // notifications stays empty until Init gets past the config, layout and HUD steps, so a focus
    // change before that, or after a failed start, is dropped.
    if (notifications)
        notifications->OnAppFocus(focus);
}

void CBaseGame::OnAppPause(bool paused)
{
    // Acts on the return from a pause, not on going into one; facebook is empty until Init creates
    // it.
    if (!paused && facebook)
        facebook->Init();
}
}  // namespace Pexora
