/*
 * Exercises the pool that lends out floating UI items by kind. Registered templates build the
 * clones, Init fills the pool from a table of kinds and sizes, and Spawn hands an item out,
 * cloning more when its kind has none left. Return only notes a request, which is carried out late
 * in the frame, after the active items have had their updates, or earlier by Release. The cases
 * use world.Step to run a frame and the captured log to see refusals.
 */
#include "game/interface/floating/ui_floating_canvas_manager.h"

#include <gtest/gtest.h>

#include "game/interface/floating/floating_kinds.h"
#include "game/interface/floating/ui_floating_canvas.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "tests/common/log_capture.h"

namespace PexoraTest
{
namespace
{
using Pexora::EFloatingHealthType;

// An item that counts its updates and can ask for its own return from its update.
class CTestItem : public Pexora::CUiFloatingCanvas<EFloatingHealthType>
{
public:
    EFloatingHealthType type = EFloatingHealthType::Player;
    int updates = 0;
    bool returnOnUpdate = false;
    Pexora::CUiFloatingCanvasManager<EFloatingHealthType, CTestItem>* manager = nullptr;

    EFloatingHealthType Type() const override { return type; }
    void UpdateObject() override
    {
        ++updates;
        // Asks for the return while the manager is still going through its active items, which
        // would upset that loop if the item left the list at once.
        if (returnOnUpdate)
            manager->Return(this);
    }
    void OnEnqueue() override { SetState(false); }
    void OnDequeue() override { SetState(true); }
};

using CTestManager = Pexora::CUiFloatingCanvasManager<EFloatingHealthType, CTestItem>;

class UiFloatingCanvasManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        for (auto [path, kind] : {std::pair{"Test/Player", EFloatingHealthType::Player},
                                  std::pair{"Test/Enemy", EFloatingHealthType::Enemy}})
            Platform::CTemplateRegistry::Register(path,
                                                  [kind](Platform::CObject& object)
                                                  {
                                                      object.AddComponent<Platform::CCanvasGroup>();
                                                      // The kind is captured by value because the template
                                                      // runs later, when the loop variable no longer
                                                      // exists.
                                                      object.AddComponent<CTestItem>()->type = kind;
                                                  });
        Platform::CObject& root = world.CreateObject("Canvas");
        root.AddComponent<Platform::CCanvas>();
        manager = world.CreateObject("Manager", &root).AddComponent<CTestManager>();
    }
    void TearDown() override
    {
        // The registry is shared by all worlds, so the paths are taken out again for the next case
        // to register.
        Platform::CTemplateRegistry::Unregister("Test/Player");
        Platform::CTemplateRegistry::Unregister("Test/Enemy");
    }
    void Init(int players, int enemies)
    {
        // The table has to be filled before Init, which makes the clones from it.
        manager->data = {{EFloatingHealthType::Player, "Test/Player", players},
                         {EFloatingHealthType::Enemy, "Test/Enemy", enemies}};
        manager->Init();
    }
    CTestItem* Spawn(EFloatingHealthType kind)
    {
        CTestItem* item = manager->Spawn(kind);
        // The template knows nothing of the manager, so the item gets it here; a refused spawn
        // gives null and is passed on as it is.
        if (item != nullptr)
            item->manager = manager;
        return item;
    }

    Platform::CWorld world;
    CTestManager* manager = nullptr;
};

TEST_F(UiFloatingCanvasManagerTest, ClonesTakeConsecutiveIndicesAcrossKindsAndGrowByTwo)
{
    Init(3, 2);
    ASSERT_EQ(manager->Items().size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(manager->Items()[static_cast<size_t>(i)]->Index(), i);
    EXPECT_EQ(manager->Items()[3]->Type(), EFloatingHealthType::Enemy);

    // Players hold indices 0 to 2 and enemies 3 and 4. The fourth player finds its kind used up,
    // so two clones are added at the end as 5 and 6, and 5 is handed out.
    for (int expected : {0, 1, 2, 5})
        EXPECT_EQ(Spawn(EFloatingHealthType::Player)->Index(), expected)
            << "the fourth player item grows the kind";
    EXPECT_EQ(manager->Items().size(), 7u);
    EXPECT_EQ(manager->Items()[6]->Type(), EFloatingHealthType::Player);
}

TEST_F(UiFloatingCanvasManagerTest, AKindOfSizeZeroClonesTwoOnItsFirstSpawn)
{
    Init(0, 1);
    EXPECT_EQ(manager->Items().size(), 1u);
    CTestItem* item = Spawn(EFloatingHealthType::Player);
    ASSERT_NE(item, nullptr);
    // The one enemy has index 0, so the two new player clones take 1 and 2.
    EXPECT_EQ(item->Index(), 1);
    EXPECT_EQ(manager->Items().size(), 3u);
}

TEST_F(UiFloatingCanvasManagerTest, ReturnsAskedDuringTheUpdatesApplyAfterEveryItemWasUpdated)
{
    Init(2, 0);
    CTestItem* first = Spawn(EFloatingHealthType::Player);
    CTestItem* second = Spawn(EFloatingHealthType::Player);
    // The two returns are asked in different ways: the first item from inside its own update, the
    // second by index before the frame begins.
    first->returnOnUpdate = true;
    manager->Return(second->Index());
    EXPECT_EQ(manager->ActiveObjects().size(), 2u) << "a return waits for the frame's late step";

    world.Step(0.1);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->updates, 1) << "an item whose return was asked is still updated that frame";
    EXPECT_TRUE(manager->ActiveObjects().empty());
    world.Step(0.1);
    // No longer active, the item gets no update in the second frame.
    EXPECT_EQ(first->updates, 1);
}

TEST_F(UiFloatingCanvasManagerTest, ASecondReturnOfAWaitingItemIsRefusedAndLogged)
{
    Init(1, 0);
    CTestItem* item = Spawn(EFloatingHealthType::Player);
    const CLogCapture log;
    manager->Return(item);
    manager->Return(item->Index());
    world.Step(0.1);
    EXPECT_EQ(log.Count("Player is already present"), 1u);
    // With a pool of one, an item queued twice would be handed out twice and end up with two
    // users. The second spawn has to clone a new one instead.
    EXPECT_EQ(Spawn(EFloatingHealthType::Player), item);
    EXPECT_NE(Spawn(EFloatingHealthType::Player), item) << "queued once, so handed out once";

    manager->Return(12345);  // no such handle: ignored
    world.Step(0.1);
    EXPECT_EQ(manager->ActiveObjects().size(), 2u);
}

TEST_F(UiFloatingCanvasManagerTest, AnItemSpawnedAgainAfterReleaseInTheSameFrameStaysWithItsNewUser)
{
    Init(1, 0);
    CTestItem* item = Spawn(EFloatingHealthType::Player);
    manager->Return(item->Index());
    // Carries out the waiting return at once, which makes the item free for the spawn below within
    // the same frame.
    manager->Release();
    EXPECT_TRUE(manager->ActiveObjects().empty());
    CTestItem* again = Spawn(EFloatingHealthType::Player);
    ASSERT_EQ(again, item);
    const CLogCapture log;
    // Had the old request outlived Release, the late step of this frame would take the item away
    // from its new user.
    world.Step(0.1);
    ASSERT_EQ(manager->ActiveObjects().size(), 1u) << "the return asked before Release was fulfilled by it";
    EXPECT_EQ(manager->ActiveObjects()[0], item);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UiFloatingCanvasManagerTest, AKindWithoutATemplateIsUnknown)
{
    Init(1, 0);
    const CLogCapture log;
    // Boss has no entry in the table, so there is nothing to clone from: the spawn gives null and
    // a log line, unlike a kind of size zero, which grows.
    EXPECT_EQ(manager->Spawn(EFloatingHealthType::Boss), nullptr);
    EXPECT_TRUE(log.Contains("Boss is unknown"));
}
}  // namespace
}  // namespace PexoraTest
