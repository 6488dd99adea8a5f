#pragma once

#include <memory>
#include <string>

#include "engine/foundation/config/singleton.h"
#include "game/model/config/config_ids.h"
#include "platform/physics/physics_world.h"
#include "services/defeat_interstitial.h"

namespace Platform
{
class IInputSource;
class CScriptedInputSource;
}  // namespace Platform

namespace Pexora
{
class CBaseGame;
class CCameraController;
class CDailyChallengesManager;
class CGameArenaServices;
class CGameRewardedAds;
class CEconomyController;
class CEscapeController;
class CGameScreen;
class CGameSystemManager;
class CInputController;
class CMenuArenaInventory;
class CMenuManager;
class CNoAdsController;
class CParticlesManager;
class CPlayerDataManager;
class CSaveHandlerPexora;
class CTutorialController;
class CUiFloatingHandManager;
class CUiGameVersion;

// The second root: player data and every game-wide controller. Made once the services are up.
class CGameController : public VelmoEngine::CSingleton<CGameController>
{
public:
    static constexpr const char* kTemplatePath = "Singletons/_GameController";
    // The canvas with the health bars, damage numbers and tier badges over the arena's units.
    static constexpr const char* kUnitOverlaysTemplate = "Floating/UnitOverlays";
    static VelmoEngine::CSingletonAttribute SingletonAttribute() { return {kTemplatePath, true}; }

    CGameController();
    ~CGameController() override;

    // False when the player data could not be loaded; start-up stops on it with LoadError.
    bool IsReady() const { return ready; }
    const std::string& LoadError() const { return loadError; }

    CUiGameVersion* GameVersion() const { return gameVersion; }
    CGameSystemManager* GameSystemManager() const { return gameSystemManager; }
    CMenuManager* MenuManager() const { return menuManager; }
    CPlayerDataManager* PlayerDataManager() const { return playerDataManager.get(); }
    CGameScreen* GameScreen() const { return gameScreen; }
    CInputController* InputController() const { return inputController; }
    CCameraController* CameraController() const { return cameraController; }
    CSaveHandlerPexora* SaveHandler() const { return saveHandler.get(); }
    CEscapeController* EscapeController() const { return escapeController; }
    CEconomyController* EconomyController() const { return economyController.get(); }
    CParticlesManager* ParticlesManager() const { return particlesManager; }
    CUiFloatingHandManager* FloatingHandManager() const { return floatingHandManager; }
    CTutorialController* TutorialController() const { return tutorialController; }
    CMenuArenaInventory* ArenaInventory() const { return arenaInventory; }
    CNoAdsController* NoAdsController() const { return noAdsController; }
    CDailyChallengesManager* DailyChallengesManager() const { return dailyChallengesManager.get(); }
    // The scene's interactable objects and units cast rays against this.
    Platform::CPhysicsWorld& PhysicsWorld() { return physicsWorld; }

protected:
    void Init() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    Platform::IInputSource& InputSource();
    // The arena scene works with this controller's parts.
    void RegisterArena(CBaseGame& baseGame);
    // A unit granted by a reward stands on the running arena's board when a cell is free.
    bool TrySpawnUnitInArena(EUnit unit) const;

    Platform::CPhysicsWorld physicsWorld;
    std::unique_ptr<Platform::CScriptedInputSource> idleInput;  // when the application gives none
    CUiGameVersion* gameVersion = nullptr;
    CGameSystemManager* gameSystemManager = nullptr;
    CMenuManager* menuManager = nullptr;
    std::unique_ptr<CPlayerDataManager> playerDataManager;
    CGameScreen* gameScreen = nullptr;
    CMenuArenaInventory* arenaInventory = nullptr;
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    std::unique_ptr<CSaveHandlerPexora> saveHandler;
    CEscapeController* escapeController = nullptr;
    std::unique_ptr<CEconomyController> economyController;
    CParticlesManager* particlesManager = nullptr;
    CUiFloatingHandManager* floatingHandManager = nullptr;
    CTutorialController* tutorialController = nullptr;
    CNoAdsController* noAdsController = nullptr;
    std::unique_ptr<CDailyChallengesManager> dailyChallengesManager;
    std::unique_ptr<CGameArenaServices> arenaServices;
    std::unique_ptr<CGameRewardedAds> rewardedAds;
    CDefeatInterstitial defeatInterstitial;
    bool ready = false;
    std::string loadError;
};
}  // namespace Pexora
