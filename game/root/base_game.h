#pragma once

#include <memory>
#include <string>

#include "engine/foundation/config/singleton.h"
#include "platform/routines/task.h"

namespace Pexora
{
class CAdsBannerArea;
class CAdsManagerPexora;
class CAudioController;
class CFacebook;
class CFirebase;
class CInAppUpdate;
class CNotificationsPexora;
class CResources;
class CSceneManager;
class CUiLoadingScreen;
class CUiMarkerManager;
class CUiSimpleTooltip;

// The first root: config tables, scenes, audio, hosted services, ads, notifications, update check,
// loading screen, tooltip and markers.
class CBaseGame : public VelmoEngine::CSingleton<CBaseGame>
{
public:
    static constexpr const char* kTemplatePath = "Singletons/_BaseGame";
    static VelmoEngine::CSingletonAttribute SingletonAttribute() { return {kTemplatePath, true}; }

    CBaseGame();
    ~CBaseGame() override;

    CResources* Resources() const { return resources; }
    CSceneManager* SceneManager() const { return sceneManager; }
    CAudioController* AudioController() const { return audioController; }
    CFirebase* Firebase() const { return firebase.get(); }
    CFacebook* Facebook() const { return facebook.get(); }
    CAdsManagerPexora* AdsManager() const { return adsManager; }
    CUiSimpleTooltip* Tooltip() const { return tooltip; }
    CNotificationsPexora* Notifications() const { return notifications.get(); }
    CInAppUpdate* InAppUpdate() const { return inAppUpdate; }
    CUiLoadingScreen* LoadingScreen() const { return loadingScreen; }
    CUiMarkerManager* MarkerManager() const { return markerManager; }

    // False when the designer data could not be loaded; start-up stops on it with LoadError.
    bool IsReady() const { return ready; }
    const std::string& LoadError() const { return loadError; }

    // The online-services core, then the analytics consent check.
    Platform::CRoutine InitServices();

protected:
    void Init() override;
    void OnAppFocus(bool focus) override;
    void OnAppPause(bool paused) override;

private:
    // The tooltip and the loading screen from their layouts; false when one cannot be made.
    bool BuildHud();

    CResources* resources = nullptr;
    CSceneManager* sceneManager = nullptr;
    CAudioController* audioController = nullptr;
    std::unique_ptr<CFirebase> firebase;
    std::unique_ptr<CFacebook> facebook;
    CAdsManagerPexora* adsManager = nullptr;
    std::unique_ptr<CAdsBannerArea> bannerArea;
    CUiSimpleTooltip* tooltip = nullptr;
    std::unique_ptr<CNotificationsPexora> notifications;
    CInAppUpdate* inAppUpdate = nullptr;
    CUiLoadingScreen* loadingScreen = nullptr;
    CUiMarkerManager* markerManager = nullptr;
    bool ready = false;
    std::string loadError;
};
}  // namespace Pexora
