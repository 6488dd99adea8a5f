/*
 * Tests pooled objects that are found by a numeric id. An object's id component asks its
 * controller for the pool under that id and hands the object back to it, while poolable components
 * on the object and its children are told of each stage. The fixture wires one object to one pool,
 * and the first world step runs the pool set-up, so most tests step before they return anything.
 * The last test adds the timer that returns an object after a delay.
 */
#include <gtest/gtest.h>

#include "engine/foundation/pools/pool_controller_base.h"
#include "engine/foundation/pools/pool_id_base.h"
#include "engine/foundation/pools/return_to_pool_after_time.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using VelmoEngine::CPoolControllerBase;
using VelmoEngine::CResourcesPool;

constexpr int kPoolId = 7;

class CTestPoolId : public VelmoEngine::CPoolIdBase
{
public:
    int GetId() const override { return id; }
    CPoolControllerBase* GetPoolController() const override { return controller; }
    // Open to the tests, so one of them can point the object at a pool the controller does not
    // have.
    int id = kPoolId;
    CPoolControllerBase* controller = nullptr;
};

class CPoolEvents : public Platform::CComponent, public VelmoEngine::IPoolable
{
public:
    void OnPoolInit() override { ++Inits; }
    void OnReturnToPool() override { ++Returns; }
    void OnGetFromPool() override { ++Gets; }
    int Inits = 0;
    int Returns = 0;
    int Gets = 0;
};

class IdPoolTest : public ::testing::Test
{
protected:
    IdPoolTest()
        : holder(world.CreateObject("Holder")),
          controller(world.CreateObject("Controller").AddComponent<CPoolControllerBase>()),
          pooled(world.CreateObject("Effect")),
          id(pooled.AddComponent<CTestPoolId>())
    {
        id->controller = controller;
        Platform::CObject& hiddenChild = world.CreateObject("Hidden", &pooled);
        // Made inactive before the listener is added, so the counts show whether pool events also
        // reach components on inactive children.
        hiddenChild.SetActive(false);
        events = hiddenChild.AddComponent<CPoolEvents>();
        // The key must equal the id the object reports, or its return finds no pool.
        controller->Pools().emplace(kPoolId, CResourcesPool(&holder));
    }

    // Declared first because the members below are built from it and are initialised in the order
    // of declaration.
    Platform::CWorld world;
    Platform::CObject& holder;
    CPoolControllerBase* controller;
    Platform::CObject& pooled;
    CTestPoolId* id;
    CPoolEvents* events = nullptr;
};

TEST_F(IdPoolTest, InitReachesInactivePoolablesAndRunsOnce)
{
    world.Step(0.016);
    EXPECT_TRUE(id->IsInited());
    EXPECT_EQ(events->Inits, 1);
    // A second step must not run the set-up again.
    world.Step(0.016);
    EXPECT_EQ(events->Inits, 1);
    id->OnGetFromPool();
    EXPECT_EQ(events->Gets, 1);
}

TEST_F(IdPoolTest, ReturnDeactivatesAndMovesUnderTheHolder)
{
    world.Step(0.016);
    // Set first so that the false checked below shows the return cleared it.
    id->SetIsActive(true);
    // The true asks for the object to be moved under the pool's holder.
    id->ReturnToPool(true);
    EXPECT_FALSE(pooled.ActiveSelf());
    EXPECT_FALSE(id->IsActive());
    EXPECT_EQ(pooled.Parent(), &holder);
    EXPECT_EQ(events->Returns, 1);
    EXPECT_EQ(controller->Pools().at(kPoolId).FreeObjects().size(), 1u);
}

TEST_F(IdPoolTest, DoubleReturnIsReportedAndIgnored)
{
    PexoraTest::CLogCapture log;
    world.Step(0.016);
    id->ReturnToPool(false);
    id->ReturnToPool(false);
    EXPECT_EQ(events->Returns, 1);
    // Had the second return been accepted, the object would sit in the free list twice and could
    // be handed out to two users.
    EXPECT_EQ(controller->Pools().at(kPoolId).FreeObjects().size(), 1u);
    EXPECT_TRUE(log.Contains("returned twice"));
    EXPECT_EQ(pooled.Parent(), nullptr) << "not asked to move under the holder";
}

TEST_F(IdPoolTest, ReturnFailuresAreLogged)
{
    PexoraTest::CLogCapture log;
    controller->Return(nullptr, false);
    EXPECT_TRUE(log.Contains("Objekt který ničím nemá komponentu poolu"));
    // No pool is registered under 99, so the return is logged and the object stays active.
    id->id = 99;
    id->ReturnToPool(false);
    EXPECT_TRUE(log.Contains("Objekt není napoolovaný"));
    EXPECT_TRUE(pooled.ActiveSelf());
    // Calls the pool directly; it has its own null check and message, apart from the controller's.
    controller->Pools().at(kPoolId).Return(nullptr, false);
    EXPECT_TRUE(log.Contains("You are trying return null object to Holder"));
}

TEST_F(IdPoolTest, ObjectReturnsItselfAfterItsDelayOnTheLevelClock)
{
    auto* timer = pooled.AddComponent<VelmoEngine::CReturnToPoolAfterTime>();
    timer->SetDeatroyDelay(1.0f);
    world.Step(0.1);  // begins: pool set-up and countdown from now
    ASSERT_EQ(events->Inits, 1);

    // Ten steps of 0.25 make 2.5 seconds, well past the delay, but at a time scale of zero none of
    // it counts.
    world.Clock().SetTimeScale(0.0);
    for (int i = 0; i < 10; ++i)
        world.Step(0.25);
    EXPECT_TRUE(pooled.ActiveSelf()) << "a paused game clock holds the countdown";

    world.Clock().SetTimeScale(1.0);
    // Three steps add 0.75 seconds, still below the delay of 1. The step of 0.3 that follows takes
    // the total past it.
    for (int i = 0; i < 3; ++i)
        world.Step(0.25);
    EXPECT_TRUE(pooled.ActiveSelf());
    world.Step(0.3);
    EXPECT_FALSE(pooled.ActiveSelf());
    EXPECT_TRUE(timer->Enabled()) << "enabled again on return, ready for the next use";
}
}  // namespace
