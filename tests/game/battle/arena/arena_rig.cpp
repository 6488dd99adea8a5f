/*
 * Sets up a small arena world for tests: player data, input, camera, scenes, menus and a set of
 * hooks that write their calls to a log. The constructor wires these parts together, and Build
 * then registers the arena scene and loads it through the game system manager, so the arena itself
 * is there only after Build. A test can set the player's progress between the two to choose the
 * level of the first round. After that Step moves the world on by a fixed frame time, and Drag
 * plays a pointer gesture over several such frames.
 */
#include "tests/game/battle/arena/arena_rig.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/presentation/layout/layout_library.h"
#include "game/battle/arena/arena_controller.h"
#include "game/battle/arena/arena_scene.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/arena_wheel/menu_arena_wheel.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"
#include "game/menus/menus_layout_components.h"
#include "game/model/camera/camera_movement.h"
#include "game/model/input/input_collision_detection.h"
#include "platform/camera/camera.h"
#include "platform/object/object.h"
#include "platform/physics/collider.h"
#include "tests/game/battle/battle_arena.h"

namespace PexoraTest
{
using namespace Pexora;

const CResources& ArenaResources()
{
    // A fatal assertion cannot be used in a function that returns a value, so a failed load marks
    // the test as failed and the reference is returned all the same.
    EXPECT_TRUE(BattleResourcesLoaded()) << "the shipped configs load";
    return BattleResources();
}

int CRecordingArenaServices::Count(EAudio sound) const
{
    return static_cast<int>(std::count(Sounds.begin(), Sounds.end(), sound));
}

CArenaRig::CArenaRig(bool layoutMenus, std::vector<VelmoEngine::CMenuReference> moreMenus)
{
    // Comes first because the challenges and the menus set up below work on this player data.
    playerData.Load();
    // The pointer state is refreshed inside the world's own Input phase, so a press or move made
    // between two steps is picked up by the next step.
    world.AddPhaseHandler(Platform::EFramePhase::Input, [this] { input.Update(); });

    Platform::CObject& controller = world.CreateObject("GameController");
    inputController = world.CreateObject("InputController", &controller).AddComponent<CInputController>();
    world.CreateObject("CollisionDetection", &inputController->Object())
        .AddComponent<CInputCollisionDetection>();

    // A camera straight above the board, the enemy's half at the top of the screen; every anchor of the
    // rig is that same view, so camera moves change nothing here.
    const glm::quat down = glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec3 above(0.0f, kCameraHeight, 0.0f);
    Platform::CObject& cameraRoot = world.CreateObject("CameraController", &controller);
    camera = cameraRoot.AddComponent<CCameraController>();
    // The holder carries the position and rotation, and the camera hangs below it with no offset
    // set here, so a movement that shifts the holder shifts the view.
    Platform::CObject& holder = world.CreateObject("Holder", &cameraRoot);
    holder.Transform().SetPosition(above);
    holder.Transform().SetRotation(down);
    Platform::CObject& cameraObject = world.CreateObject("GameCamera", &holder);
    Platform::CCamera* gameCamera = cameraObject.AddComponent<Platform::CCamera>();
    // The camera and the pointer have to agree on the screen size. Otherwise a board point turned
    // into pixels for Drag would be a different place when the click is turned back into a ray.
    gameCamera->SetScreenSize(input.ScreenSize());
    camera->SetGameCamera(gameCamera);
    CCameraMovement* movement = cameraRoot.AddComponent<CCameraMovement>();
    movement->SetRig(&cameraRoot.Transform(), &holder.Transform());
    std::vector<SCameraPosition> anchors;
    for (ECameraPosition position : {ECameraPosition::Arena, ECameraPosition::Battle,
                                     ECameraPosition::Inventory, ECameraPosition::World})
    {
        Platform::CObject& anchor = world.CreateObject("Anchor", &controller);
        anchor.Transform().SetPosition(above);
        anchor.Transform().SetRotation(down);
        // The addresses stay valid after the loop because the anchor objects belong to the world,
        // not to the loop.
        anchors.push_back({position, &anchor.Transform()});
    }
    movement->SetPositions(anchors);
    // Input and camera refer to each other, so both components must exist before either Init is
    // called.
    inputController->Init(input, camera, &physics);
    camera->Init(*inputController, nullptr);

    gameScreen = world.CreateObject("GameScreen", &controller).AddComponent<CGameScreen>();
    sceneManager = world.CreateObject("SceneManager", &controller).AddComponent<CSceneManager>();
    sceneManager->Init(ArenaResources());
    gameSystems = world.CreateObject("GameSystemManager", &controller).AddComponent<CGameSystemManager>();
    gameSystems->Init(ArenaResources(), *sceneManager, gameScreen);
    challengesHost = &world.CreateObject("Challenges", &controller);
    // The callback answers 0 whatever its argument, so nothing the manager asks of it differs from
    // run to run.
    challenges = std::make_unique<CDailyChallengesManager>(
        playerData, ArenaResources().DailyChallenges(), *challengesHost->AddComponent<Platform::CComponent>(),
        [](int) { return 0; });

    menus = world.CreateObject("MenuManager", &controller).AddComponent<CMenuManager>();
    SMenuManagerContext menuContext{.PlayerData = &playerData, .Input = inputController};
    // With layouts the menus come from prefabs and get the full context, including ads and
    // analytics that write to the log. Without them three bare menu components are enough, and the
    // context keeps just the player data and the input.
    if (layoutMenus)
    {
        // Every layout loads, the feature screens' too.
        RegisterInterfaceLayoutComponents();
        RegisterMenusLayoutComponents();
        // Runs after both registrations and has to come back without an error for the whole
        // library, so a broken layout fails the test even if its menu is not listed below.
        EXPECT_EQ(VelmoEngine::CLayoutLibrary::LoadAll(), std::nullopt);
        menus->menusPrefabs = {{"Menus/Arena", ToInt(EMenuId::Arena)},
                               {"Menus/EarnExtraUnits", ToInt(EMenuId::EarnExtraUnits)},
                               {"Menus/ArenaWheel", ToInt(EMenuId::ArenaWheel)},
                               {"Menus/UnlockedUnit", ToInt(EMenuId::UnlockedUnit)},
                               {"Menus/SupportPack", ToInt(EMenuId::SupportPack)},
                               {"Menus/AntForFree", ToInt(EMenuId::AntForFree)},
                               {"Menus/BonusIncome", ToInt(EMenuId::BonusIncome)}};
        // The caller's menus go behind the standard ones, so a test can add screens without
        // repeating this list.
        menus->menusPrefabs.insert(menus->menusPrefabs.end(), moreMenus.begin(), moreMenus.end());
        menuContext.GameSystems = gameSystems;
        menuContext.Resources = &ArenaResources();
        menuContext.Economy = &economy;
        menuContext.Screen = gameScreen;
        menuContext.Challenges = challenges.get();
        menuContext.Ads = &ads;
        // The suffix tells the two ways of buying apart: a purchase through an ad logs "BuyUnit
        // Melee_01 ad", any other just "BuyUnit Melee_01".
        menuContext.Analytics.BuyUnit = [this](EUnit unit, bool ad)
        { Log.push_back("BuyUnit " + EnumName(unit) + (ad ? " ad" : "")); };
        menuContext.Analytics.TakeExtraFreeUnits = [this](bool taken, bool ad) {
            Log.push_back(std::string("TakeExtraFreeUnits ") + (taken ? "taken" : "declined") +
                          (ad ? " ad" : ""));
        };
    }
    else
    {
        Platform::CObject& arenaMenu = world.CreateObject("MenuArena", &menus->Object());
        menus->inGameMenus.push_back(arenaMenu.AddComponent<CMenuArena>());
        // The wheel and the popup without their parts: Close pays, the popup shows its unit.
        menus->inGameMenus.push_back(
            world.CreateObject("MenuArenaWheel", &menus->Object()).AddComponent<CMenuArenaWheel>());
        menus->inGameMenus.push_back(
            world.CreateObject("MenuUnlockedUnit", &menus->Object()).AddComponent<CMenuUnlockedUnit>());
    }
    // Comes after the menu lists have been filled in either branch. The context is moved from here
    // and must not be used afterwards.
    menus->Init(std::move(menuContext));

    // The hooks capture this rig by address, so it has to stay in place for as long as the arena
    // can call them.
    SArenaHooks hooks;
    hooks.CompleteLevel = [this](EBattleResult result, float)
    { Log.push_back("CompleteLevel " + EnumName(result)); };
    hooks.CompleteLevelWin = [this](int level)
    { Log.push_back("CompleteLevelWin " + std::to_string(level)); };
    hooks.CompleteLevelFail = [this](int level)
    { Log.push_back("CompleteLevelFail " + std::to_string(level)); };
    hooks.Merge = [this](EUnit unit) { Log.push_back("MergeUnit " + EnumName(unit)); };
    // Logs the level as the caller passes it, so the entry also shows whether the level had
    // already been raised at that point.
    hooks.BattleEndedForAds = [this](EBattleResult result, int level)
    { Log.push_back("BattleEndedForAds " + EnumName(result) + " " + std::to_string(level)); };
    context = MakeArenaContext(services, *inputController, *camera, *gameScreen, *menus, *challenges,
                               *gameSystems, physics, std::move(hooks));
}

CArenaRig::~CArenaRig()
{
    // The challenges were given a component of an object in the world, so they are released before
    // the world shuts down. Quit is called here while the rig's other members, such as the log
    // that the hooks write to, still exist.
    challenges.reset();
    world.Quit();
}

void CArenaRig::Build()
{
    // Has to come before the load, which needs the scene to be registered. A test that changes a
    // hook after Build passes the context to the arena again through SetContext.
    CArenaScene::Register(context);
    // The rig has no world map; an empty scene lets the arena switch back to it.
    if (Platform::CSceneRegistry::Find("World") == nullptr)
        Platform::CSceneRegistry::Register("World", [](Platform::CWorld&, Platform::CScene&) {});
    gameSystems->LoadGameSystem(EGameSystemType::Arena, false, nullptr);
    // Loading may take more than one frame, so the world is stepped until the arena is the active
    // system, for ten frames at most.
    StepUntil([this] { return gameSystems->ActiveSystem() == EGameSystemType::Arena; }, 10);
    CArenaController* controller = gameSystems->TryGetController<CArenaController>();
    ASSERT_NE(controller, nullptr);
    arena = controller->Arena();
    ASSERT_NE(arena, nullptr);
}

// Goes through the places that know the player's units: the spawned units, the grid and the saved
// list. Enemies are left as they are.
void CArenaRig::ResetPlayerUnits()
{
    for (CUnitBase* unit : arena->UnitManager().GetUnits())
        if (unit->Blackboard().Team == ETeam::Player)
            arena->UnitManager().Return(unit);
    arena->Grid().RemoveUnits(ETeam::Player);
    for (const SUnit& unit : playerData.Units().GetUnits())
        if (unit.Team() == ETeam::Player)
            playerData.Units().RemoveUnit(unit);
}

// The frame time is fixed, so a number of frames stands for the same game time however fast the
// machine is.
void CArenaRig::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        world.Step(kFrameSeconds);
}

glm::vec2 CArenaRig::ScreenPoint(const glm::vec3& point) const
{
    // The third component is dropped, as the pointer needs only the two screen coordinates.
    const glm::vec3 screen = camera->GameCamera()->WorldToScreenPoint(point);
    return glm::vec2(screen.x, screen.y);
}

// The input is read once per frame, so press, move and release are each followed by at least one
// step; done in one frame they could not be told apart. The move gets six frames for the game to
// follow it, which makes eight for the whole gesture.
void CArenaRig::Drag(const glm::vec3& from, const glm::vec3& to)
{
    constexpr int kLeftButton = 0;
    input.PressButton(kLeftButton, ScreenPoint(from));
    Step();
    input.MovePointer(ScreenPoint(to));
    Step(6);
    input.ReleaseButton(kLeftButton, ScreenPoint(to));
    Step();
}

// Reads the soft currency because the battle reward is paid in it, so a payout shows as a plain
// difference between two calls.
int CArenaRig::Coins() const
{
    return playerData.Currency().GetCurrency(ECurrency::SoftCurrency).Value;
}
}  // namespace PexoraTest
