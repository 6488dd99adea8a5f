/*
 * Starts the second root and wires its parts together. Init loads the player data, finds the
 * components that the template placed below this object, makes the controllers that are plain
 * objects, and then initialises them all in order of need. Parts that must not know each other are
 * joined by hooks and lambdas, which is also how analytics calls reach the menus, the arena and
 * the player data. The flag set at the very end tells the pause and quit handlers that there is
 * loaded data to save; an early return leaves it unset and a reason in loadError.
 */
#include "game/root/game_controller.h"

#include <utility>

#include "game/battle/arena/arena_context.h"
#include "game/battle/arena/arena_scene.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/menus/triggers/build_triggers.h"
#include "game/root/game_arena_services.h"
#include "game/root/game_rewarded_ads.h"

#include "game/interface/arena_offers/arena_offers.h"
#include "game/interface/inventory/menu_arena_inventory.h"
#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/interface/tutorial/tutorial_highlight.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "game/interface/ui_game_version.h"
#include "game/interface/ui_marker_manager.h"
#include "game/interface/ui_simple_tooltip.h"
#include "game/menus/main_panel/menu_main_panel.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/audio/particles_manager.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/config/resources.h"
#include "game/model/economy/daily_challenges_manager.h"
#include "game/model/economy/economy_controller.h"
#include "game/model/input/escape_controller.h"
#include "game/model/input/input_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/model/player_data/save_handler_pexora.h"
#include "game/model/systems/game_platform.h"
#include "game/model/systems/game_system_manager.h"
#include "game/model/systems/scene_manager.h"
#include "game/root/base_game.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/world.h"
#include "services/ads_manager_pexora.h"
#include "services/analytics.h"
#include "services/firebase.h"
#include "services/no_ads_controller.h"
#include "services/remote_config_pexora.h"

namespace Pexora
{
// Constructor and destructor are defined here because the header only forward declares the types
// held by unique_ptr, and deleting them needs the full types included above.
CGameController::CGameController() = default;
CGameController::~CGameController() = default;

// Gives the platform's input source when there is one. Otherwise a scripted source is made on the
// first call and kept as a member, so the reference stays valid as long as this controller and
// later calls return the same object.
Platform::IInputSource& CGameController::InputSource()
{
    if (Platform::IInputSource* input = SGamePlatform::Get().Input)
        return *input;
    if (!idleInput)
        idleInput = std::make_unique<Platform::CScriptedInputSource>();
    return *idleInput;
}

// The base game has to be up already, since its resources, services and audio are used from the
// first lines on. Steps that depend on each other are kept in order: player data, then economy,
// then challenges, then the arena's registration, then the Init calls.
void CGameController::Init()
{
    CSingleton::Init();
    CBaseGame* baseGame = CBaseGame::Instance();
    const CResources& resources = *baseGame->Resources();

    saveHandler = std::make_unique<CSaveHandlerPexora>();
    playerDataManager = std::make_unique<CPlayerDataManager>(*saveHandler, resources);
    // The hooks up to ShowTooltip are set before Load, so they are in place for whatever loading
    // reports. The ones that need parts made later are added further down.
    playerDataManager->Hooks().SetCrashReportUserId = [baseGame](const std::string& id)
    { baseGame->Firebase()->Crashlytics().SetUserId(id); };
    playerDataManager->Hooks().SetAnalyticsUserId = [](const std::string& id)
    { CAnalytics::SetUserPropertyId(id); };
    playerDataManager->Hooks().SetAnalyticsSeed = [](int seed) { CAnalytics::SetUserPropertySeed(seed); };
    playerDataManager->Hooks().SetAnalyticsLevel = [](int level) { CAnalytics::SetUserPropertyLevel(level); };
    playerDataManager->Hooks().PlaySound = [baseGame](EAudio sound)
    { baseGame->AudioController()->PlayClip(sound); };
    playerDataManager->Hooks().ShowTooltip = [baseGame](std::string_view key)
    { baseGame->Tooltip()->ShowLocalized(key); };
    if (playerDataManager->Load() == EPlayerDataLoadResult::Refused)
    {
        // A new player would overwrite a save that may be whole; nothing more starts.
        loadError = playerDataManager->RefusalReason();
        // Leaving here keeps ready false. The player data manager exists by now, so it is that
        // flag, and not a null check, that stops the pause and quit handlers from saving over the
        // refused file.
        return;
    }

    // The lookups search the children that BuildGameController made. The arena inventory may be
    // missing: it is tested where it is used, and the game runs on without it.
    gameVersion = Object().GetComponentInChildren<CUiGameVersion>(true);
    inputController = Object().GetComponentInChildren<CInputController>(true);
    cameraController = Object().GetComponentInChildren<CCameraController>(true);
    menuManager = Object().GetComponentInChildren<CMenuManager>(true);
    gameSystemManager = Object().GetComponentInChildren<CGameSystemManager>(true);
    gameScreen = Object().GetComponentInChildren<CGameScreen>(true);
    arenaInventory = Object().GetComponentInChildren<CMenuArenaInventory>(true);
    escapeController = Object().GetComponentInChildren<CEscapeController>(true);
    floatingHandManager = Object().GetComponentInChildren<CUiFloatingHandManager>(true);
    if (gameVersion == nullptr || gameScreen == nullptr || floatingHandManager == nullptr)
    {
        // The heads-up display comes from layouts the base game loaded; without them nothing is shown.
        loadError = "the heads-up display's layouts did not make the version label, game screen and hands";
        return;
    }

    CRemoteConfigPexora& remote = baseGame->Firebase()->RemoteConfig();
    // The difficulty and the defeat help are read from the remote config once, at this point, and
    // handed over as whole numbers.
    economyController = std::make_unique<CEconomyController>(
        *playerDataManager, resources.Units(), remote.GetValue(ERemoteConfigKey::GameDifficulty).IntValue,
        remote.GetValue(ERemoteConfigKey::RoundDefeatFacilitation).IntValue);
    // Player data and economy need each other. The economy takes the player data when it is made,
    // and the way back is this hook, which can only be set once the economy exists.
    playerDataManager->Hooks().ComputeLevelReward = [this](float completeness)
    { return economyController->ComputeLevelReward(completeness); };

    particlesManager = Object().GetComponentInChildren<CParticlesManager>(true);
    tutorialController = Object().GetComponentInChildren<CTutorialController>(true);
    noAdsController = Object().GetComponentInChildren<CNoAdsController>(true);

    dailyChallengesManager = std::make_unique<CDailyChallengesManager>(
        *playerDataManager, resources.DailyChallenges(), *this, CDailyChallengeDraw::SharedRandom(),
        [](EDailyChallenge challenge) { CAnalytics::DailyChallengeFinished(challenge); });

    // The ads manager belongs to the base game, so progress made by ads reaches this controller's
    // challenges through a hook.
    baseGame->AdsManager()->Hooks().AddChallengeProgress = [this](EDailyChallenge challenge, int amount)
    { dailyChallengesManager->AddChallengeProgress(challenge, amount); };
    // Dereferences the input, camera, screen, menus, challenges and game systems, so it has to
    // come after all of them are found or made. Their Init calls still lie ahead at this point.
    RegisterArena(*baseGame);
    playerDataManager->Hooks().TrySpawnUnitInArena = [this](EUnit unit) { return TrySpawnUnitInArena(unit); };
    rewardedAds = std::make_unique<CGameRewardedAds>(*baseGame->AdsManager());

    gameVersion->Init(playerDataManager.get());
    // Input and camera refer to each other. The input gets the camera's pointer before the camera
    // is initialised; the camera then receives an input that is already set up.
    inputController->Init(InputSource(), cameraController, &physicsWorld);
    cameraController->Init(*inputController, SGamePlatform::Get().UiRaycaster);
    gameSystemManager->Init(resources, *baseGame->SceneManager(), gameScreen);
    // Hands the menus all they work with in one structure, so everything named in it has to exist
    // by now. The analytics entries are callbacks that turn a menu's event into the matching
    // analytics call.
    menuManager->Init(
        {.PlayerData = playerDataManager.get(),
         .GameSystems = gameSystemManager,
         .Input = inputController,
         .Audio = baseGame->AudioController(),
         .Escape = escapeController,
         .IsScreenProcessing = [screen = gameScreen] { return screen->IsProcessing(); },
         .Resources = &resources,
         .Economy = economyController.get(),
         .Challenges = dailyChallengesManager.get(),
         .Tooltip = baseGame->Tooltip(),
         .Ads = rewardedAds.get(),
         .Analytics = {.BuyUnit = [](EUnit unit, bool ad) { CAnalytics::BuyUnit(unit, ad); },
                       .TreasureHunt = [](bool adUsed, int rewardIndex)
                       { CAnalytics::TreasureHunt(adUsed, rewardIndex); },
                       .TakeExtraFreeUnits = [](bool offerTaken, bool adUsed)
                       { CAnalytics::TakeExtraFreeUnits(offerTaken, adUsed); },
                       .SupportPack = [](bool offerTaken, bool adUsed)
                       { CAnalytics::SupportPack(offerTaken, adUsed); },
                       .RandomAntForFree = [](bool adUsed) { CAnalytics::RandomAntForFree(adUsed); },
                       .BonusReward = [](bool offerTaken) { CAnalytics::BonusReward(offerTaken); },
                       .BuyShopItem = [](EShopItem item) { CAnalytics::BuyShopItem(item); },
                       .BuyUpgrade = [](EUpgrade type, int level) { CAnalytics::Upgrade(type, level); },
                       .DailyRewardClaim = [](bool ad, EDailyReward day)
                       { CAnalytics::DailyReward(ad, day); },
                       .OfflineEarnings = [](bool ad) { CAnalytics::OfflineEarnings(ad); },
                       .RateUs = [] { CAnalytics::RateUs(); },
                       .ShareNewLocation = [](EArena location) { CAnalytics::Share(location); }},
         .ArenaWheelSpeed = remote.GetValue(ERemoteConfigKey::ArenaWheelSpeed).IntValue,
         .ArenaWheelPaid = [](int multiplier, bool ad) { CAnalytics::ArenaWheel(multiplier, ad); },
         .Screen = gameScreen,
         .Markers = baseGame->MarkerManager(),
         .ReportChallengeClaim =
             [](EDailyChallenge challenge, bool doubled)
         {
             // A claim is reported as one event or the other: a doubled claim does not count as a
             // plain one too.
             if (doubled)
                 CAnalytics::DailyChallengeDoubleClaimed(challenge);
             else
                 CAnalytics::DailyChallengeClaimed(challenge);
         },
         .Urls = SGamePlatform::Get().Urls,
         .ScreenCapture = SGamePlatform::Get().ScreenCapture,
         .ShareSheet = SGamePlatform::Get().ShareSheet});
    // Follows the menu manager's Init because the triggers are built on that manager.
    BuildWorldTriggers(Object(), *menuManager);
    SGameScreenServices screenServices;
    screenServices.Camera = cameraController;
    screenServices.PlayerData = playerDataManager.get();
    screenServices.Resources = &resources;
    screenServices.Particles = particlesManager;
    screenServices.Sounds = baseGame->AudioController();
    // The screen gets a callback for the shop instead of the menu manager itself.
    screenServices.OpenShop = [menus = menuManager] { menus->OpenShopMenu(); };
    gameScreen->Init(screenServices);
    if (arenaInventory != nullptr)
        arenaInventory->Init({.PlayerData = playerDataManager.get(),
                              .Input = inputController,
                              .Camera = cameraController,
                              .Menus = menuManager,
                              .Badges = {.Resources = &resources, .Upgrades = &playerDataManager->Upgrades()},
                              .OnUnitStored = [](EUnit unit) { CAnalytics::Inventory(unit); }});
    escapeController->Init(*inputController);
    particlesManager->Init();
    floatingHandManager->Init(cameraController);
    tutorialController->Init(
        {.PlayerData = playerDataManager.get(),
         .Menus = menuManager,
         .GameSystems = gameSystemManager,
         .Hands = floatingHandManager,
         .Highlight = Object().GetComponentInChildren<CTutorialHighlight>(true),
         .LoadingScreen = baseGame->LoadingScreen(),
         .MainPanelButton = [menus = menuManager](int index) -> Platform::CRectTransform*
         {
             // The panel is looked up anew on each call, not stored, and the answer is null while
             // the menu manager has no main panel to give.
             auto* panel = menus->GetMenu<CMenuMainPanel>(ToInt(EMenuId::MainPanel));
             return panel != nullptr ? panel->GetButtonTransform(index) : nullptr;
         },
         .ReportProgress = [](ETutorialState left) { CAnalytics::ProgressTutorial(left); }});
    noAdsController->Init(*playerDataManager, *baseGame->AdsManager());
    // Set last, so that a save on pause or quit can only happen after the whole start-up went
    // through.
    ready = true;
}

// Collects what an arena needs from this controller and registers the arena scene with it. The
// services object is kept as a member because the context is made from a reference to it.
void CGameController::RegisterArena(CBaseGame& baseGame)
{
    arenaServices = std::make_unique<CGameArenaServices>(baseGame, *this);
    SArenaHooks hooks;
    hooks.CompleteLevel = [](EBattleResult result, float completeness)
    { CAnalytics::CompleteLevel(result, completeness); };
    hooks.CompleteLevelWin = [](int level) { CAnalytics::CompleteLevelWin(level); };
    hooks.CompleteLevelFail = [](int level) { CAnalytics::CompleteLevelFail(level); };
    hooks.Merge = [](EUnit unit) { CAnalytics::Merge(unit); };
    CAdsManagerPexora* ads = baseGame.AdsManager();
    // The interstitial's state is a member of this controller, so it carries on from one battle to
    // the next.
    hooks.BattleEndedForAds = [this, ads](EBattleResult result, int level)
    { defeatInterstitial.OnBattleEnded(*ads, result, level); };
    SArenaContext context =
        MakeArenaContext(*arenaServices, *inputController, *cameraController, *gameScreen, *menuManager,
                         *dailyChallengesManager, *gameSystemManager, physicsWorld, std::move(hooks));
    // Hangs the overlay canvas below the arena's own object, which ties it to that arena and not
    // to this controller.
    context.BuildOverlays = [](Platform::CObject& arena)
    { arena.World().Instantiate(kUnitOverlaysTemplate, &arena); };
    context.BuildExtensions = [this](Platform::CObject& arena)
    {
        BuildArenaOffers(arena, *menuManager, floatingHandManager);
        BuildArenaTriggers(arena, *menuManager);
    };
    // The drawer is the game's own; the test arenas run without one.
    context.Inventory = arenaInventory;
    // Comes after the builders and the inventory are filled in, so that the scene is registered
    // with a complete context.
    CArenaScene::Register(context);
}

// Gives false both when no arena is active, in which case no spawn is tried, and when the spawn
// returns no unit. True means that the unit was placed, so the caller can tell whether it still
// has to be put elsewhere.
bool CGameController::TrySpawnUnitInArena(EUnit unit) const
{
    CArena* arena = FindActiveArena(gameSystemManager);
    return arena != nullptr && SpawnBoughtUnit(*arena, unit) != nullptr;
}

// Saves on the way into a pause and does nothing on the way back. Before start-up has finished it
// does nothing either.
void CGameController::OnAppPause(bool paused)
{
    if (paused && ready)
        playerDataManager->Save();
}

void CGameController::OnAppQuit()
{
    if (ready)
    {
        // The save has to come before Dispose, which ends the use of the data. The base class is
        // told about the quit in either case, ready or not.
        playerDataManager->Save();
        playerDataManager->Dispose();
    }
    CSingleton::OnAppQuit();
}
}  // namespace Pexora
