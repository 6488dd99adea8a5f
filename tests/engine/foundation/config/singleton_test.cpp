#include <gtest/gtest.h>

#include "engine/foundation/config/singleton.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CWorld;

struct SCounters
{
    int Created = 0;
    int Inits = 0;
};
SCounters g_counters;

class CPlainSingleton : public VelmoEngine::CSingleton<CPlainSingleton>
{
protected:
    void OnInstanceCreated() override { ++g_counters.Created; }
    void Init() override
    {
        EXPECT_EQ(g_counters.Created, g_counters.Inits + 1) << "OnInstanceCreated runs before Init";
        ++g_counters.Inits;
    }
};

class CTemplatedSingleton : public VelmoEngine::CSingleton<CTemplatedSingleton>
{
public:
    static VelmoEngine::CSingletonAttribute SingletonAttribute() { return {"Singletons/_Templated", true}; }
};

class CMissingTemplateSingleton : public VelmoEngine::CSingleton<CMissingTemplateSingleton>
{
public:
    static VelmoEngine::CSingletonAttribute SingletonAttribute() { return {"Singletons/_Missing", true}; }
};

class SingletonTest : public ::testing::Test
{
protected:
    void SetUp() override { g_counters = {}; }
    CWorld world;
};

TEST_F(SingletonTest, AdoptsTheFirstOfSeveralAndDestroysTheOthers)
{
    PexoraTest::CLogCapture capture;
    Platform::CObject& first = world.CreateObject("first");
    first.AddComponent<CPlainSingleton>();
    Platform::CObject& second = world.CreateObject("second");
    Platform::CObject& third = world.CreateObject("third");
    // A duplicate made once an instance is recorded destroys itself; before that, they coexist.
    second.AddComponent<CPlainSingleton>();
    third.AddComponent<CPlainSingleton>();

    CPlainSingleton* instance = CPlainSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(&instance->Object(), &first);
    EXPECT_EQ(capture.Count("There is more than one instance of Singleton of type"), 1u);
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_TRUE(third.IsDestroyed());
    EXPECT_FALSE(first.IsDestroyed());
    EXPECT_EQ(g_counters.Created, 1);
    EXPECT_EQ(g_counters.Inits, 1);
    EXPECT_TRUE(CPlainSingleton::IsInitialized());
    // Adopted objects are not made persistent.
    EXPECT_EQ(first.Scene()->Name(), "Main");
}

TEST_F(SingletonTest, DuplicateMadeLaterDestroysItselfAndLeavesTheInstance)
{
    PexoraTest::CLogCapture capture;
    CPlainSingleton* instance = CPlainSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    Platform::CObject& late = world.CreateObject("late");
    late.AddComponent<CPlainSingleton>();
    EXPECT_TRUE(capture.Contains("Nalezen duplicitní singleton"));
    world.Step(0.016);
    EXPECT_EQ(CPlainSingleton::Instance(), instance);
    EXPECT_FALSE(CPlainSingleton::IsNull());
}

TEST_F(SingletonTest, CreatedFromTemplateIsPersistentAndRecreatedAfterDestroy)
{
    int built = 0;
    Platform::CTemplateRegistry::Register("Singletons/_Templated",
                                          [&](Platform::CObject& o)
                                          {
                                              ++built;
                                              o.AddComponent<CTemplatedSingleton>();
                                          });
    CTemplatedSingleton* instance = CTemplatedSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(instance->Object().Scene()->Name(), CWorld::kPersistentSceneName);
    world.Destroy(&instance->Object());
    world.Step(0.016);
    EXPECT_TRUE(CTemplatedSingleton::IsNull());
    EXPECT_NE(CTemplatedSingleton::Instance(), nullptr);
    EXPECT_EQ(built, 2);
    Platform::CTemplateRegistry::Unregister("Singletons/_Templated");
}

TEST_F(SingletonTest, MissingTemplateLogsAndRetriesOnEveryAccess)
{
    PexoraTest::CLogCapture capture;
    EXPECT_EQ(CMissingTemplateSingleton::Instance(), nullptr);
    EXPECT_EQ(CMissingTemplateSingleton::Instance(), nullptr);
    EXPECT_EQ(capture.Count("Na cestě Singletons/_Missing není žádný prefab"), 2u);
    EXPECT_FALSE(CMissingTemplateSingleton::Instantiated());
}

TEST_F(SingletonTest, NothingIsMadeDuringOrAfterQuit)
{
    ASSERT_NE(CPlainSingleton::Instance(), nullptr);
    world.Quit();
    EXPECT_TRUE(CPlainSingleton::Destroyed());
    EXPECT_EQ(CPlainSingleton::Instance(), nullptr);
    EXPECT_TRUE(CPlainSingleton::IsNull());
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(SingletonTest, IsNullNeverCreates)
{
    EXPECT_TRUE(CPlainSingleton::IsNull());
    EXPECT_EQ(world.ObjectCount(), 0u);
}
}  // namespace
