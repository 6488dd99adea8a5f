#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/foundation/events/event.h"
#include "tests/common/allocation_counter.h"

namespace
{
using VelmoEngine::CAction;
using VelmoEngine::CEvent;
using VelmoEngine::CGenericListsPool;

std::vector<std::string> g_calls;

struct CListener
{
    explicit CListener(std::string name) : Name(std::move(name)) {}
    void OnRaised() { g_calls.push_back(Name); }
    void OnOther() { g_calls.push_back(Name + "*"); }
    void OnValue(int value) { g_calls.push_back(Name + std::to_string(value)); }
    void OnPair(int a, const std::string& b) { g_calls.push_back(Name + std::to_string(a) + b); }
    void OnConst() const { g_calls.push_back(Name + "c"); }
    std::string Name;
};

struct CDerivedListener : CListener
{
    using CListener::CListener;
};

void FreeListener()
{
    g_calls.push_back("free");
}

class EventTest : public ::testing::Test
{
protected:
    void SetUp() override { g_calls.clear(); }

    CListener a{"A"}, b{"B"}, c{"C"}, d{"D"}, e{"E"};
};

TEST_F(EventTest, LastRegisteredIsCalledFirst)
{
    CEvent<> raised;
    raised.AddListener({&a, &CListener::OnRaised});
    raised.AddListener({&b, &CListener::OnRaised});
    raised.AddListener({&c, &CListener::OnRaised});
    raised.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(EventTest, ListenerIsRegisteredOnceAndRemovedOnce)
{
    CEvent<> raised;
    raised.AddListener({&a, &CListener::OnRaised});
    raised.AddListener({&a, &CListener::OnRaised});
    EXPECT_EQ(raised.ListenerCount(), 1u);
    raised.RemoveListener({&a, &CListener::OnRaised});
    raised.RemoveListener({&a, &CListener::OnRaised});  // absent: nothing happens
    raised.Invoke();
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventTest, NewListenerTakesTheMostRecentlyVacatedPlace)
{
    CEvent<> raised;
    raised.AddListener({&a, &CListener::OnRaised});
    raised.AddListener({&b, &CListener::OnRaised});
    raised.AddListener({&c, &CListener::OnRaised});
    raised.RemoveListener({&c, &CListener::OnRaised});
    raised.RemoveListener({&b, &CListener::OnRaised});
    raised.AddListener({&d, &CListener::OnRaised});  // into B's place
    raised.AddListener({&e, &CListener::OnRaised});  // into C's place
    raised.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"E", "D", "A"}));
}

TEST_F(EventTest, CallbackEqualityMeansSameFunctionOnSameObject)
{
    CDerivedListener derived{"X"};
    const CListener constant{"K"};
    int key = 0;

    CEvent<> raised;
    const std::vector<CAction<>> distinct = {
        {&a, &CListener::OnRaised},
        {&b, &CListener::OnRaised},
        {&a, &CListener::OnOther},
        {&derived, &CListener::OnRaised},
        {&constant, &CListener::OnConst},
        {&FreeListener},
        CAction<>::Keyed(&key, [] { g_calls.push_back("keyed"); }),
    };
    for (const auto& listener : distinct)
    {
        raised.AddListener(listener);
        raised.AddListener(listener);
    }
    EXPECT_EQ(raised.ListenerCount(), distinct.size());

    raised.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"keyed", "free", "Kc", "X", "A*", "B", "A"}));

    // A keyed listener is found by its key alone, whatever lambda it was made with.
    raised.RemoveListener(CAction<>::Key(&key));
    raised.RemoveListener({&FreeListener});
    raised.RemoveListener({&derived, &CListener::OnRaised});
    EXPECT_EQ(raised.ListenerCount(), distinct.size() - 3);
}

TEST_F(EventTest, ListenerRemovingItselfAndAddingAnotherDuringTheCall)
{
    CEvent<> raised;
    int self = 0;
    raised.AddListener({&a, &CListener::OnRaised});
    raised.AddListener(CAction<>::Keyed(&self,
                                        [&]
                                        {
                                            g_calls.push_back("self");
                                            raised.RemoveListener(CAction<>::Key(&self));
                                            raised.AddListener({&e, &CListener::OnRaised});
                                        }));
    raised.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"self", "A"})) << "E waits for the next raise";

    g_calls.clear();
    raised.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"E", "A"}));
}

TEST_F(EventTest, ListenerRemovedDuringTheWalkIsStillCalledIfNotReached)
{
    CEvent<> raised;
    int remover = 0;
    raised.AddListener({&a, &CListener::OnRaised});
    raised.AddListener(CAction<>::Keyed(&remover,
                                        [&]
                                        {
                                            g_calls.push_back("remover");
                                            raised.RemoveListener({&a, &CListener::OnRaised});
                                        }));
    raised.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"remover", "A"}));
    EXPECT_FALSE(raised.HasListener({&a, &CListener::OnRaised}));
}

// A few listeners are snapshot on the stack, more into a pooled list: both keep the walk.
TEST_F(EventTest, ListenersRemovedDuringTheWalkAreStillCalledWhateverTheirCount)
{
    for (const int count : {1, 3, 4, 5, 12})
    {
        SCOPED_TRACE(count);
        g_calls.clear();
        std::vector<CListener> listeners;
        for (int i = 0; i < count; ++i)
            listeners.emplace_back("L" + std::to_string(i));
        CEvent<> raised;
        for (CListener& listener : listeners)
            raised.AddListener({&listener, &CListener::OnRaised});
        int remover = 0;
        raised.AddListener(CAction<>::Keyed(&remover,
                                            [&]
                                            {
                                                g_calls.push_back("remover");
                                                for (CListener& listener : listeners)
                                                    raised.RemoveListener({&listener, &CListener::OnRaised});
                                            }));
        raised.Invoke();
        std::vector<std::string> expected{"remover"};
        for (int i = count; i-- > 0;)
            expected.push_back("L" + std::to_string(i));
        EXPECT_EQ(g_calls, expected);
        EXPECT_EQ(raised.ListenerCount(), 1u);
    }
}

TEST_F(EventTest, NoneListenerMayBeAddedAndIsSkipped)
{
    CEvent<int> raised;
    raised.AddListener(CAction<int>());
    raised.AddListener({&a, &CListener::OnValue});
    raised.Invoke(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A3"}));
    EXPECT_EQ(raised.ListenerCount(), 2u);
}

TEST_F(EventTest, EachListenerGetsItsOwnCopyOfThePayload)
{
    struct SRecord
    {
        int Value = 0;
    };
    CEvent<SRecord> raised;
    int first = 0;
    int second = 0;
    std::vector<int> seen;
    raised.AddListener(CAction<SRecord>::Keyed(&first,
                                               [&](SRecord record)
                                               {
                                                   seen.push_back(record.Value);
                                                   record.Value = 99;
                                               }));
    raised.AddListener(CAction<SRecord>::Keyed(&second,
                                               [&](SRecord record)
                                               {
                                                   seen.push_back(record.Value);
                                                   record.Value = 42;
                                               }));
    raised.Invoke(SRecord{7});
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
}

TEST_F(EventTest, OperatorsAndTwoValueEvents)
{
    CEvent<int> single;
    single += {&a, &CListener::OnValue};
    single += {&b, &CListener::OnValue};
    single -= {&a, &CListener::OnValue};
    single.Invoke(5);

    CEvent<int, std::string> pair;
    pair.AddListener({&c, &CListener::OnPair});
    pair.Invoke(1, "x");

    CEvent<> none;
    none += {&d, &CListener::OnRaised};
    none.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B5", "C1x", "D"}));
}

TEST_F(EventTest, DisposeRemovesListenersOnceAndLeavesTheEventUsable)
{
    CEvent<> raised(false, 1000);
    EXPECT_FALSE(raised.MustRemove());
    raised.AddListener({&a, &CListener::OnRaised});
    raised.Dispose();
    EXPECT_TRUE(raised.Disposed());
    EXPECT_EQ(raised.ListenerCount(), 0u);
    raised.AddListener({&b, &CListener::OnRaised});
    raised.Dispose();  // already disposed: the new listener stays
    raised.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B"}));
}

TEST_F(EventTest, ExceptionLeavesAtOnceAndReachesTheCaller)
{
    CEvent<> raised;
    int thrower = 0;
    raised.AddListener({&a, &CListener::OnRaised});
    raised.AddListener(CAction<>::Keyed(&thrower, [] { throw std::runtime_error("listener failed"); }));
    raised.AddListener({&c, &CListener::OnRaised});
    EXPECT_THROW(raised.Invoke(), std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C"}));
}

TEST_F(EventTest, NestedRaiseTakesItsOwnSnapshot)
{
    CEvent<int> outer;
    CEvent<int> inner;
    int nester = 0;
    inner.AddListener({&b, &CListener::OnValue});
    outer.AddListener({&a, &CListener::OnValue});
    outer.AddListener(CAction<int>::Keyed(&nester,
                                          [&](int value)
                                          {
                                              if (value == 1)
                                              {
                                                  inner.Invoke(2);
                                                  outer.Invoke(3);
                                              }
                                          }));
    outer.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B2", "A3", "A1"}));
}

TEST_F(EventTest, RaisingWithoutListenersLeavesThePoolAsItWas)
{
    using Pool = CGenericListsPool<CAction<double>>;
    CEvent<double> raised;
    const size_t before = Pool::FreeCount();
    raised.Invoke(1.0);
    EXPECT_EQ(Pool::FreeCount(), before);
}

TEST_F(EventTest, RaisingAllocatesNothingOnceWarm)
{
    CEvent<int> raised;
    std::vector<CListener> listeners;
    for (int i = 0; i < 20; ++i)
        listeners.emplace_back("L");
    for (auto& listener : listeners)
        raised.AddListener({&listener, &CListener::OnValue});
    int keyed = 0;
    int sum = 0;
    raised.AddListener(CAction<int>::Keyed(&keyed, [&sum](int value) { sum += value; }));
    g_calls.reserve(1000);
    // Warm every list in the pool: they are handed out first in, first out.
    const size_t warmRaises = CGenericListsPool<CAction<int>>::FreeCount() + 1;
    for (size_t i = 0; i < warmRaises; ++i)
        raised.Invoke(1);
    sum = 0;

    const PexoraTest::CAllocationCounter counter;
    for (int i = 0; i < 10; ++i)
        raised.Invoke(1);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(sum, 10);
}
TEST_F(EventTest, RaisingAFewListenersAllocatesNothingEvenTheFirstTime)
{
    // A payload type no other test raises: the pool holds no list for its listeners.
    CEvent<float> raised;
    float sum = 0.0f;
    int keyed = 0;
    raised.AddListener(CAction<float>::Keyed(&keyed, [&sum](float value) { sum += value; }));

    const PexoraTest::CAllocationCounter counter;
    raised.Invoke(2.0f);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(sum, 2.0f);
}
}  // namespace
