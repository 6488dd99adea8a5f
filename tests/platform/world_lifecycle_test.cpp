/*
 * Pins down the order in which the world calls its components, by having them write each call into
 * one shared list that is compared with an exact expected list. Tests build objects, move the
 * world on with Step or end it with Quit, and clear the list whenever the set-up calls are not of
 * interest. Later tests cover what outlives what: teardown against freeing, handles against
 * destroyed objects, and kept objects against scene loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/object/world.h"

namespace
{
using Platform::CComponent;
using Platform::CObject;
using Platform::CWorld;

// The one log that components, phase handlers and routines append to, so that their relative order
// shows. It is global and outlives each test, which is why the fixture's SetUp empties it.
std::vector<std::string> g_calls;

// Logs each callback as tag:call, for example a:Tick, so several recorders can share the list and
// still be told apart.
class CRecorder : public CComponent
{
public:
    explicit CRecorder(std::string tag) : m_tag(std::move(tag)) {}
    // Runs inside Tick, after the Tick entry is logged, and lets a test change the world in the
    // middle of a frame. Left empty, it is skipped.
    std::function<void(CRecorder&)> OnTickAction;

protected:
    void OnCreate() override { Record("OnCreate"); }
    void OnBegin() override { Record("OnBegin"); }
    void OnActivate() override { Record("OnActivate"); }
    void OnDeactivate() override { Record("OnDeactivate"); }
    void Tick() override
    {
        Record("Tick");
        if (OnTickAction)
            OnTickAction(*this);
    }
    void LateTick() override { Record("LateTick"); }
    void OnTeardown() override { Record("OnTeardown"); }
    void OnAppPause(bool paused) override { Record(paused ? "OnAppPause(1)" : "OnAppPause(0)"); }
    void OnAppFocus(bool focused) override { Record(focused ? "OnAppFocus(1)" : "OnAppFocus(0)"); }
    void OnAppQuit() override { Record("OnAppQuit"); }

private:
    void Record(const char* call) { g_calls.push_back(m_tag + ":" + call); }
    std::string m_tag;
};

class WorldLifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override { g_calls.clear(); }
    CWorld world;
};

TEST_F(WorldLifecycleTest, OneComponentGoesThroughTheDocumentedOrder)
{
    CObject& object = world.CreateObject("A");
    object.AddComponent<CRecorder>("a");
    world.Step(0.016);
    world.Step(0.016);
    world.SendAppPause(true);
    world.SendAppFocus(false);
    // Switching off and on gives OnDeactivate and OnActivate but no second OnBegin: the expected
    // list has OnBegin once, before the first Tick.
    object.SetActive(false);
    object.SetActive(true);
    world.Destroy(&object);
    EXPECT_FALSE(g_calls.empty());
    world.Step(0.016);  // destroyed at the end of this frame, after its Tick and LateTick

    const std::vector<std::string> expected = {
        "a:OnCreate",   "a:OnActivate", "a:OnBegin",       "a:Tick",          "a:LateTick",
        "a:Tick",       "a:LateTick",   "a:OnAppPause(1)", "a:OnAppFocus(0)", "a:OnDeactivate",
        "a:OnActivate", "a:Tick",       "a:LateTick",      "a:OnDeactivate",  "a:OnTeardown",
    };
    EXPECT_EQ(g_calls, expected);
}

TEST_F(WorldLifecycleTest, FramePhasesRunInOrderAroundTheComponents)
{
    CObject& object = world.CreateObject("A");
    auto* recorder = object.AddComponent<CRecorder>("a");
    world.Step(0.016);  // OnBegin and first Tick
    g_calls.clear();

    // The handlers are added in an order other than the expected one, so the result shows that the
    // phase decides when a handler runs and not the order of adding.
    world.AddPhaseHandler(Platform::EFramePhase::Render, [] { g_calls.push_back("render"); });
    world.AddPhaseHandler(Platform::EFramePhase::Camera, [] { g_calls.push_back("camera"); });
    world.AddPhaseHandler(Platform::EFramePhase::Input, [] { g_calls.push_back("input"); });
    world.AddPhaseHandler(Platform::EFramePhase::Animation, [] { g_calls.push_back("animation"); });
    // The closure is a temporary that dies at the end of this statement while the routine lives
    // on. It must therefore capture nothing, since a resumed coroutine would reach captures
    // through the dead closure.
    recorder->StartRoutine(
        []() -> Platform::CRoutine
        {
            for (;;)
            {
                co_await Platform::NextFrame();
                g_calls.push_back("routine");
            }
        }());
    // Destroys the child in the middle of the Tick walk. The child still gets its Tick and
    // LateTick in this frame and is torn down after LateTick, before the camera phase.
    recorder->OnTickAction = [](CRecorder& self)
    {
        if (auto* child = self.Object().FindChild("doomed"))
            self.World().Destroy(child);
    };
    CObject& doomed = world.CreateObject("doomed", &object);
    doomed.AddComponent<CRecorder>("d");
    // Drops the calls made while adding the child. OnCreate and OnActivate belong to those, which
    // is why the expected list starts the child at OnBegin, inside the step.
    g_calls.clear();
    world.Step(0.016);

    const std::vector<std::string> expected = {"input",          "d:OnBegin",    "a:Tick",     "d:Tick",
                                               "routine",        "animation",    "a:LateTick", "d:LateTick",
                                               "d:OnDeactivate", "d:OnTeardown", "camera",     "render"};
    EXPECT_EQ(g_calls, expected);
}

// Components with one step of their own, or none: the world stops calling the steps they lack, yet each
// keeps its own step in activation order, across being switched off and on, and still hears app events.
class CTickOnly : public CComponent
{
protected:
    void Tick() override { g_calls.push_back(Object().Name() + ":Tick"); }
    void OnAppPause(bool) override { g_calls.push_back(Object().Name() + ":OnAppPause"); }
};

class CLateTickOnly : public CComponent
{
protected:
    void LateTick() override { g_calls.push_back(Object().Name() + ":LateTick"); }
};

class CNoStep : public CComponent
{
protected:
    void OnActivate() override { g_calls.push_back(Object().Name() + ":OnActivate"); }
    void OnAppPause(bool) override { g_calls.push_back(Object().Name() + ":OnAppPause"); }
};

// Objects start in the order t1, n, l, t2. After t1 and then n are switched off and on, the order
// is l, t2, t1, n: Tick runs t2 then t1, and the pause reaches t2, t1, n. The late tick of l comes
// after both Ticks although l was activated earlier, because the two walks are separate.
TEST_F(WorldLifecycleTest, ComponentsKeepOnlyTheStepsTheyHaveInActivationOrder)
{
    CObject& first = world.CreateObject("t1");
    first.AddComponent<CTickOnly>();
    CObject& idle = world.CreateObject("n");
    idle.AddComponent<CNoStep>();
    world.CreateObject("l").AddComponent<CLateTickOnly>();
    world.CreateObject("t2").AddComponent<CTickOnly>();
    world.Step(0.016);
    world.Step(0.016);
    g_calls.clear();

    // Off and on again puts t1 behind t2, and the component without steps stays out of both walks.
    first.SetActive(false);
    first.SetActive(true);
    idle.SetActive(false);
    idle.SetActive(true);
    world.Step(0.016);
    world.SendAppPause(true);

    const std::vector<std::string> expected = {"n:OnActivate",  "t2:Tick",       "t1:Tick",     "l:LateTick",
                                               "t2:OnAppPause", "t1:OnAppPause", "n:OnAppPause"};
    EXPECT_EQ(g_calls, expected);
}

// The quit message reaches parent and child before anything is switched off. Teardown then goes
// object by object, the parent's OnDeactivate and OnTeardown both coming before the child's.
TEST_F(WorldLifecycleTest, QuitSendsOnAppQuitThenTearsEverythingDown)
{
    CObject& parent = world.CreateObject("P");
    parent.AddComponent<CRecorder>("p");
    CObject& child = world.CreateObject("C", &parent);
    child.AddComponent<CRecorder>("c");
    world.Step(0.016);
    g_calls.clear();
    world.Quit();
    const std::vector<std::string> expected = {"p:OnAppQuit",  "c:OnAppQuit",    "p:OnDeactivate",
                                               "p:OnTeardown", "c:OnDeactivate", "c:OnTeardown"};
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Owns a value another part reads when it is torn down; its destructor marks the value gone.
class COwner : public CComponent
{
public:
    // Writes through a pointer the reader shares, so the -1 stays readable after the owner is
    // gone. Freeing the owner too early then shows up as -1 in the test instead of a read of freed
    // memory.
    ~COwner() override { *m_value = -1; }
    std::shared_ptr<int> Value() const { return m_value; }

private:
    std::shared_ptr<int> m_value = std::make_shared<int>(7);
};

class CReaderAtTeardown : public CComponent
{
public:
    std::shared_ptr<int> Read;
    // Points at a local of the test, because the reader itself no longer exists when the result is
    // checked. OnTeardown follows both pointers without a check, so both must be set before Quit.
    int* Seen = nullptr;

protected:
    void OnTeardown() override { *Seen = *Read; }
};

TEST_F(WorldLifecycleTest, AtQuitEveryPartIsTornDownBeforeAnyObjectIsFreed)
{
    // The owner's root is freed first in root order; the reader on a later root must still find it.
    CObject& first = world.CreateObject("Owner");
    auto* owner = first.AddComponent<COwner>();
    CObject& second = world.CreateObject("Reader");
    auto* reader = second.AddComponent<CReaderAtTeardown>();
    int seen = 0;
    reader->Read = owner->Value();
    reader->Seen = &seen;
    world.Step(0.016);
    world.Quit();
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// A component under an inactive parent gets OnCreate alone, and the plain search passes over it
// until the parent is switched on; passing true finds it all the same. Destroying the parent takes
// the child along, and the handle reads false after the step instead of dangling.
TEST_F(WorldLifecycleTest, InactiveParentHidesChildrenAndHandlesSeeDestroys)
{
    CObject& parent = world.CreateObject("P");
    parent.SetActive(false);
    CObject& child = world.CreateObject("C", &parent);
    auto* recorder = child.AddComponent<CRecorder>("c");
    Platform::CHandle<CRecorder> handle(recorder);
    world.Step(0.016);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:OnCreate"}));
    EXPECT_EQ(world.FindObjectOfType<CRecorder>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<CRecorder>(true), recorder);

    parent.SetActive(true);
    world.Step(0.016);
    EXPECT_EQ(world.FindObjectOfType<CRecorder>(), recorder);
    EXPECT_TRUE(handle);
    world.Destroy(&parent);
    world.Step(0.016);
    EXPECT_FALSE(handle);
}

TEST_F(WorldLifecycleTest, ObjectsKeptAcrossSceneLoads)
{
    // The registry is reached through static calls and not through this world, so the entry is
    // taken out again at the end of the test.
    Platform::CSceneRegistry::Register("Level",
                                       [](CWorld& w, Platform::CScene&) { w.CreateObject("InLevel"); });
    CObject& kept = world.CreateObject("Kept");
    world.DontDestroyOnLoad(kept);
    world.CreateObject("Dropped");
    Platform::CHandle<CRecorder> keptRecorder(kept.AddComponent<CRecorder>("k"));
    // Once the step has run, two objects are left: Kept and the InLevel made by the load. Dropped
    // is gone, and the new scene has one root because Kept is not among its own.
    world.LoadScene("Level", false);
    world.Step(0.016);
    ASSERT_NE(world.FindScene("Level"), nullptr);
    EXPECT_EQ(world.FindScene("Level")->RootObjects().size(), 1u);
    EXPECT_TRUE(keptRecorder);
    EXPECT_EQ(world.ObjectCount(), 2u);

    // The operation is not done on return; the load completes within the next Step.
    auto operation = world.LoadSceneAsync("Level");
    EXPECT_FALSE(operation->IsDone());
    world.Step(0.016);
    EXPECT_TRUE(operation->IsDone());
    Platform::CSceneRegistry::Unregister("Level");
}
}  // namespace
