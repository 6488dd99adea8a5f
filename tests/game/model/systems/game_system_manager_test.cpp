/*
 * Tests how the game system manager switches between the world map and the arena: it has the scene
 * manager load the scenes a system needs, then disables the old system, enables the new one and
 * raises OnGameSystemChanged. Small scenes built by the test write each step to a shared call
 * list, so a test can compare the exact order. Loading takes several frames, so a test asks for a
 * switch, steps the world and then looks at the result. The later tests make a scene fail to load
 * and check that the active system stays as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/foundation/bundles/asset_loader.h"
#include "game/interface/screen/game_screen.h"
#include "game/model/config/config_files.h"
#include "game/model/config/resources.h"
#include "game/model/systems/game_system_manager.h"
#include "game/model/systems/scene_manager.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;

// Global because the scene builders and the hooks in them have no link to the fixture. SetUp
// clears it, so nothing carries over from one test to the next.
std::vector<std::string> g_calls;

// Stands in a scene and notes when a switch enables or disables it. The tag tells which scene the
// call reached.
class CRecordingHook : public Platform::CComponent, public IGameSystemEnable, public IGameSystemDisable
{
public:
    explicit CRecordingHook(std::string tag) : m_tag(std::move(tag)) {}
    void Enable() override { g_calls.push_back(m_tag + ".Enable"); }
    void Disable() override { g_calls.push_back(m_tag + ".Disable"); }

private:
    std::string m_tag;
};

// A separate class for each type, so that TryGetController can look a system up by its C++ class.
template <EGameSystemType TType>
class CTestSystem : public CGameSystem
{
public:
    EGameSystemType Type() const override { return TType; }
};

void BuildSystemScene(Platform::CWorld& world, const std::string& tag, bool isWorld)
{
    Platform::CObject& root = world.CreateObject(tag + "Root");
    // The hook is on a child and not on the root itself, so its entries show that a switch reaches
    // components further down the scene.
    world.CreateObject("hook", &root).AddComponent<CRecordingHook>(tag);
    g_calls.push_back(tag + ".SceneBuilt");
    if (isWorld)
        root.AddComponent<CTestSystem<EGameSystemType::World>>();
    else
        root.AddComponent<CTestSystem<EGameSystemType::Arena>>();
}

class GameSystemManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        ASSERT_TRUE(resources->Init().IsOk());
        // Builders have to be registered before a switch asks for their scene. The registry is
        // static and outlives the fixture, which is why TearDown takes them out again.
        Platform::CSceneRegistry::Register(
            "World", [](Platform::CWorld& w, Platform::CScene&) { BuildSystemScene(w, "World", true); });
        Platform::CSceneRegistry::Register(
            "Arena", [](Platform::CWorld& w, Platform::CScene&) { BuildSystemScene(w, "Arena", false); });
        // The scene manager comes first, since the game system manager is handed it and relies on
        // it for loading.
        sceneManager->Init(*resources);
        manager->Init(*resources, *sceneManager, screen);
        manager->OnGameSystemChanged.AddListener(VelmoEngine::CAction<EGameSystemType>::Keyed(
            this, [](EGameSystemType type) { g_calls.push_back("Changed:" + std::string(EnumName(type))); }));
    }
    void TearDown() override
    {
        Platform::CSceneRegistry::Unregister("World");
        Platform::CSceneRegistry::Unregister("Arena");
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.Step(1.0 / 60.0);
    }

    // Must stay the first member: roots is created in it, and the component pointers below come
    // from roots.
    Platform::CWorld world;
    Platform::CObject& roots = world.CreateObject("roots");
    CResources* resources = roots.AddComponent<CResources>();
    CSceneManager* sceneManager = roots.AddComponent<CSceneManager>();
    CGameScreen* screen = roots.AddComponent<CGameScreen>();
    CGameSystemManager* manager = roots.AddComponent<CGameSystemManager>();
};

TEST_F(GameSystemManagerTest, FirstSwitchLoadsScenesThenSwitchesAndRaisesTheEvent)
{
    int completed = 0;
    manager->LoadGameSystem(EGameSystemType::Arena, false, [&] { ++completed; });
    Frames(3);
    EXPECT_EQ(manager->ActiveSystem(), EGameSystemType::Arena);
    EXPECT_TRUE(manager->IsLoaded(EGameSystemType::Arena));
    EXPECT_EQ(completed, 1);
    // No Disable entry, as no system was active before. The event comes last, when the new system
    // is already enabled.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Arena.SceneBuilt", "Arena.Enable", "Changed:Arena"}));

    g_calls.clear();
    manager->LoadGameSystem(EGameSystemType::World, true, [&] { ++completed; });
    Frames(3);
    // The world scene is built while the arena is still enabled; the old system is disabled only
    // once the new scene is there.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"World.SceneBuilt", "Arena.Disable", "World.Enable",
                                                 "Changed:World"}));
    EXPECT_FALSE(screen->IsCovered());
    EXPECT_EQ(completed, 2);
    // The arena's scene roots are hidden, not unloaded.
    Platform::CScene* arena = world.FindScene("Arena");
    // Finding the scene proves it is still loaded; its root object is merely inactive.
    ASSERT_NE(arena, nullptr);
    EXPECT_FALSE(arena->RootObjects().front()->ActiveSelf());

    g_calls.clear();
    manager->LoadGameSystem(EGameSystemType::Arena, false, nullptr);
    Frames(2);
    // No SceneBuilt entry this time: the kept scene is shown again, not built a second time. The
    // null callback is accepted.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"World.Disable", "Arena.Enable", "Changed:Arena"}));
    EXPECT_TRUE(arena->RootObjects().front()->ActiveSelf());
}

TEST_F(GameSystemManagerTest, SwitchingToTheActiveSystemDoesNothing)
{
    manager->LoadGameSystem(EGameSystemType::World, false, nullptr);
    Frames(3);
    g_calls.clear();
    int completed = 0;
    manager->LoadGameSystem(EGameSystemType::World, false, [&] { ++completed; });
    Frames(2);
    // The callback is not run when the system is already active, so a caller must not wait for it
    // in that case.
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_NE(manager->TryGetController<CTestSystem<EGameSystemType::World>>(), nullptr);
    EXPECT_EQ(manager->TryGetController<CTestSystem<EGameSystemType::Arena>>(), nullptr);
}

// A second switch asked for while the first still loads would leave and re-enter the system at once.
class GameSystemManagerSecondSwitchTest : public GameSystemManagerTest,
                                          public ::testing::WithParamInterface<bool>
{
};

// Asks for the arena twice, one frame apart, and expects a single switch. The second request is
// dropped along with its callback and its transition.
TEST_P(GameSystemManagerSecondSwitchTest, ASwitchAlreadyUnderWayIsNotStartedAgain)
{
    int completed = 0;
    manager->LoadGameSystem(EGameSystemType::Arena, false, [&] { ++completed; });
    EXPECT_TRUE(manager->IsSwitchingTo(EGameSystemType::Arena));
    Frames(1);
    ASSERT_EQ(manager->ActiveSystem(), EGameSystemType::None) << "the arena is still loading";
    // Adds 10 and not 1, so the total tells which callback ran: 1 is the first alone, 10 the
    // second alone, 11 both.
    manager->LoadGameSystem(EGameSystemType::Arena, GetParam(), [&] { completed += 10; });
    Frames(10);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Arena.SceneBuilt", "Arena.Enable", "Changed:Arena"}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->IsSwitchingTo(EGameSystemType::Arena));
    EXPECT_FALSE(screen->IsCovered());
}

// Bool() runs the test with false and with true as the transition flag of the second request.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutTransition, GameSystemManagerSecondSwitchTest, ::testing::Bool());

TEST_F(GameSystemManagerTest, AlreadyLoadedSceneCompletesAtOnce)
{
    std::vector<bool> answers;
    // No frame is stepped: the base scene counts as loaded from the start, and the callback runs
    // inside the call.
    sceneManager->LoadSceneAsync(ESceneId::Base, [&](bool loaded) { answers.push_back(loaded); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(sceneManager->IsSceneLoaded(ESceneId::Base));
    EXPECT_FALSE(sceneManager->IsSceneLoaded(ESceneId::World));
}

// The shipped tables without the arena's scene record (the arena system then lists no scene).
SConfigLoadResult LoadWithoutArenaScene(CResources& target)
{
    // Reads the shipped files and edits two of them on the way in; other tables, and files that
    // cannot be read, pass through unchanged.
    const CConfigDataLoader loader(
        [](const std::string& path) -> std::optional<std::string>
        {
            std::optional<std::string> text = VelmoEngine::CAssetLoader::ReadText(path);
            if (!text || (path != ConfigFiles::Scenes && path != ConfigFiles::GameSystems))
                return text;
            nlohmann::json table = nlohmann::json::parse(*text);
            for (auto it = table.begin(); it != table.end(); ++it)
                if (path == ConfigFiles::Scenes && (*it)["id"] == "Arena")
                {
                    table.erase(it);
                    // erase makes the iterator invalid, so the loop has to end here.
                    break;
                }
                else if (path == ConfigFiles::GameSystems && (*it)["id"] == "Arena")
                    (*it)["scenes"] = nlohmann::json::array();
            return table.dump();
        });
    return target.Init(loader);
}

TEST_F(GameSystemManagerTest, SwitchWhoseSceneRecordIsMissingEndsAndReportsIt)
{
    // Makes the world map active first, so the test can show that a failed switch leaves it in
    // place.
    manager->LoadGameSystem(EGameSystemType::World, false, nullptr);
    Frames(3);
    CResources* withoutArenaScene = roots.AddComponent<CResources>();
    ASSERT_TRUE(LoadWithoutArenaScene(*withoutArenaScene).IsOk());
    // The scene manager alone gets the reduced tables. The game system manager keeps those from
    // SetUp, where the arena still lists its scene, so the switch asks for a scene with no record.
    sceneManager->Init(*withoutArenaScene);
    g_calls.clear();
    PexoraTest::CLogCapture log;

    std::vector<bool> sceneAnswers;
    sceneManager->LoadSceneAsync(ESceneId::Arena, [&](bool loaded) { sceneAnswers.push_back(loaded); });
    // A missing record is answered with false inside the call, with no frame needed.
    EXPECT_EQ(sceneAnswers, std::vector<bool>{false});

    int completed = 0;
    manager->LoadGameSystem(EGameSystemType::Arena, true, [&] { ++completed; });
    Frames(5);

    // The callback runs after a failed switch too, and the cover is lifted. It means that the
    // switch has ended, not that it worked; ActiveSystem tells which.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(screen->IsCovered());
    EXPECT_EQ(manager->ActiveSystem(), EGameSystemType::World);
    EXPECT_FALSE(manager->IsLoaded(EGameSystemType::Arena));
    EXPECT_FALSE(sceneManager->IsSceneLoaded(ESceneId::Arena));
    EXPECT_TRUE(g_calls.empty());  // the world map is neither disabled nor is any event raised
    // One line from the direct request above and one from the switch.
    EXPECT_EQ(log.Count("Config with Arena is not present"), 2u);
    EXPECT_EQ(log.Count("Game system Arena is not switched to: a scene did not load"), 1u);
}

TEST_F(GameSystemManagerTest, SceneThatCannotBeBuiltFailsTheSwitchUntilItCan)
{
    // The scene's record is still there this time, but nothing can build the scene.
    Platform::CSceneRegistry::Unregister("Arena");
    PexoraTest::CLogCapture log;
    int completed = 0;
    manager->LoadGameSystem(EGameSystemType::Arena, false, [&] { ++completed; });
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(manager->ActiveSystem(), EGameSystemType::None);
    EXPECT_FALSE(sceneManager->IsSceneLoaded(ESceneId::Arena));
    EXPECT_EQ(log.Count("Game system Arena is not switched to: a scene did not load"), 1u);

    Platform::CSceneRegistry::Register(
        "Arena", [](Platform::CWorld& w, Platform::CScene&) { BuildSystemScene(w, "Arena", false); });
    // A failed load is not remembered: with the builder back, the same request loads the scene and
    // switches. The count of 2 is one call for the failure and one for the success.
    manager->LoadGameSystem(EGameSystemType::Arena, false, [&] { ++completed; });
    Frames(3);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(manager->ActiveSystem(), EGameSystemType::Arena);
    EXPECT_TRUE(manager->IsLoaded(EGameSystemType::Arena));
}
}  // namespace
