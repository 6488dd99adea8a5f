#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/foundation/events/observer.h"
#include "engine/foundation/events/subject.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using VelmoEngine::CSubject;

constexpr const char* kDuringRefresh = "Observer wanted to attach/detach to subject during refresh!";

std::vector<std::string> g_refreshed;

class CTestObserver : public VelmoEngine::CObserver
{
public:
    static inline CSubject* s_subject = nullptr;
    std::function<void()> OnRefresh;

    void Refresh() override
    {
        g_refreshed.push_back(Name());
        if (OnRefresh)
            OnRefresh();
    }

protected:
    void InitSubject() override { subject = s_subject; }
};

class CTaggedObserver : public VelmoEngine::CObserver
{
public:
    void Refresh() override {}
    bool Loaded = false;

protected:
    void InitSubject() override { Loaded = LoadSubjectByTag("Board"); }
};

class ObserverTest : public ::testing::Test
{
protected:
    ObserverTest() : subject(world.CreateObject("Subject").AddComponent<CSubject>())
    {
        g_refreshed.clear();
        CTestObserver::s_subject = subject;
    }

    CTestObserver* MakeObserver(const std::string& name)
    {
        return world.CreateObject(name).AddComponent<CTestObserver>();
    }

    Platform::CWorld world;
    CSubject* subject;
};

TEST_F(ObserverTest, ObserversAttachAtCreationAndRefreshInOrder)
{
    MakeObserver("A");
    MakeObserver("B");
    subject->RefreshAll();
    EXPECT_EQ(g_refreshed, (std::vector<std::string>{"A", "B"}));
}

TEST_F(ObserverTest, ObserverMadeDuringRefreshJoinsAfterIt)
{
    PexoraTest::CLogCapture log;
    CTestObserver* a = MakeObserver("A");
    a->OnRefresh = [&]
    {
        a->OnRefresh = nullptr;
        MakeObserver("Late");
    };
    subject->RefreshAll();
    EXPECT_EQ(g_refreshed, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(log.Contains(kDuringRefresh));

    g_refreshed.clear();
    subject->RefreshAll();
    EXPECT_EQ(g_refreshed, (std::vector<std::string>{"A", "Late"}));
}

TEST_F(ObserverTest, DetachDuringRefreshTakesEffectAfterIt)
{
    PexoraTest::CLogCapture log;
    CTestObserver* a = MakeObserver("A");
    CTestObserver* b = MakeObserver("B");
    a->OnRefresh = [&] { subject->Detach(b); };
    subject->RefreshAll();
    EXPECT_EQ(g_refreshed, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(log.Contains(kDuringRefresh));

    g_refreshed.clear();
    a->OnRefresh = nullptr;
    subject->RefreshAll();
    EXPECT_EQ(g_refreshed, (std::vector<std::string>{"A"}));
}

TEST_F(ObserverTest, DestroyedObserverIsSkippedAndDropped)
{
    MakeObserver("A");
    CTestObserver* b = MakeObserver("B");
    world.Destroy(&b->Object());
    world.Step(0.016);
    subject->RefreshAll();
    EXPECT_EQ(g_refreshed, (std::vector<std::string>{"A"}));
    EXPECT_EQ(subject->ObserverCount(), 1u);
}

TEST_F(ObserverTest, MissingSubjectIsReported)
{
    PexoraTest::CLogCapture log;
    CTestObserver::s_subject = nullptr;
    MakeObserver("Lonely");
    EXPECT_TRUE(log.Contains("Subject neni definovany."));
}

TEST_F(ObserverTest, SubjectLoadedByTag)
{
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(world.CreateObject("NoTag").AddComponent<CTaggedObserver>()->Loaded);
    EXPECT_TRUE(log.Contains("Zadany nazev stitku(Board) nenalezen"));

    Platform::CObject& plain = world.CreateObject("Plain");
    plain.SetTag("Board");
    EXPECT_FALSE(world.CreateObject("WrongTarget").AddComponent<CTaggedObserver>()->Loaded);
    EXPECT_TRUE(log.Contains("Nebyl nalezen subject na zadanem objektu."));

    plain.SetTag("");
    subject->Object().SetTag("Board");
    EXPECT_TRUE(world.CreateObject("Good").AddComponent<CTaggedObserver>()->Loaded);
    EXPECT_EQ(subject->ObserverCount(), 1u);
}
}  // namespace
