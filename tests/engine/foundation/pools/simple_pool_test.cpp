/*
 * Tests a pool of row components that are built from templates, enabled when handed out and
 * disabled when returned. A row becomes free when its Disable calls the completion it was given,
 * which may happen long after Return, so the test row can hold that call back until
 * CompleteDisable. Other tests cover which parent a row goes under, templates that make nothing,
 * double returns and heap use. Rows belong to the world and not to the pool, so they live on after
 * it is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/foundation/pools/simple_pool.h"
#include "platform/object/world.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"

namespace
{
using VelmoEngine::CSimplePool;
using VelmoEngine::SSimplePoolItem;
using VelmoEngine::SSimplePoolTemplate;

class CRow : public Platform::CComponent,
             public VelmoEngine::ISimplePoolable,
             public VelmoEngine::ISimplePoolInitable
{
public:
    void Enable() override
    {
        ++Enables;
        Object().SetActive(true);
    }
    void Disable(std::function<void()> onComplete) override
    {
        Object().SetActive(false);
        // Either keeps the completion for CompleteDisable or runs it at once, as a row with or
        // without a closing animation would.
        if (DeferDisable)
            PendingDisable = std::move(onComplete);
        else
            onComplete();
    }
    void PoolInit() override { ++PoolInits; }
    void CompleteDisable()
    {
        // The callback is moved out and the member cleared before it runs, so a Disable started
        // from inside it can store a new one without being overwritten.
        auto complete = std::move(PendingDisable);
        PendingDisable = nullptr;
        complete();
    }

    bool DeferDisable = false;
    std::function<void()> PendingDisable;
    int Enables = 0;
    int PoolInits = 0;
};

class SimplePoolTest : public ::testing::Test
{
protected:
    SSimplePoolTemplate<CRow> Template(Platform::CObject* parent = nullptr, bool deferDisable = false)
    {
        // The returned function captures the fixture by pointer and counts rows in made, so rows
        // are named Row0, Row1 and so on in the order they are built.
        return {[this, deferDisable](Platform::CObject* under)
                {
                    CRow* row =
                        world.CreateObject("Row" + std::to_string(made++), under).AddComponent<CRow>();
                    // Set before the pool receives the row, because the pool disables new initial
                    // rows straight away.
                    row->DeferDisable = deferDisable;
                    return row;
                },
                parent};
    }

    Platform::CWorld world;
    int made = 0;
};

TEST_F(SimplePoolTest, InitialRowsComeOutFirstInCreationOrderMarkedNew)
{
    CSimplePool<CRow> pool(Template(), 3);
    ASSERT_EQ(pool.FreeCount(), 3u);
    std::vector<SSimplePoolItem<CRow>> items;
    // Takes four rows from a pool of three, so the last, Row3, is built on demand.
    for (int i = 0; i < 4; ++i)
        items.push_back(pool.Get());

    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(items[i].item->Name(), "Row" + std::to_string(i));
        // New means not handed out before, so the three rows built in advance count as new as
        // well.
        EXPECT_TRUE(items[i].isNewItem) << i;
        EXPECT_TRUE(items[i].item->Object().ActiveSelf());
        EXPECT_EQ(items[i].item->PoolInits, 1);
    }
    EXPECT_EQ(pool.UsedItems().size(), 4u);

    pool.Return(items[1].item);
    EXPECT_EQ(pool.UsedItems().size(), 3u);
    EXPECT_FALSE(items[1].item->Object().ActiveSelf());
    const SSimplePoolItem<CRow> again = pool.Get();
    EXPECT_EQ(again.item, items[1].item);
    EXPECT_FALSE(again.isNewItem);
    // Enabled once for each time it was handed out; building and returning it add nothing.
    EXPECT_EQ(again.item->Enables, 2);
}

TEST_F(SimplePoolTest, RowIsNotHandedOutBeforeItsDisableCompletes)
{
    CSimplePool<CRow> pool(Template(nullptr, true), 1);
    EXPECT_EQ(pool.FreeCount(), 0u) << "the first row waits for its disable too";
    // The true includes inactive objects, which is needed because Disable has already switched the
    // row off.
    CRow* first = world.FindObjectOfType<CRow>(true);
    first->CompleteDisable();

    const SSimplePoolItem<CRow> item = pool.Get();
    ASSERT_EQ(item.item, first);
    pool.Return(item.item);
    // The first row is returned but still disabling, so the pool must build another one.
    const SSimplePoolItem<CRow> meanwhile = pool.Get();
    EXPECT_NE(meanwhile.item, first);
    EXPECT_TRUE(meanwhile.isNewItem);

    // Completing the disable is what puts the row back among the free ones.
    first->CompleteDisable();
    const SSimplePoolItem<CRow> later = pool.Get();
    EXPECT_EQ(later.item, first);
    EXPECT_FALSE(later.isNewItem);
}

TEST_F(SimplePoolTest, DoubleReturnIsReportedAndIgnored)
{
    PexoraTest::CLogCapture log;
    CSimplePool<CRow> pool(Template(), 0);
    CRow* row = pool.Get().item;
    pool.Return(row);
    pool.Return(row);
    EXPECT_EQ(log.Count("is not handed out by this pool"), 1u);
    EXPECT_EQ(pool.FreeCount(), 1u);

    // The first Get takes the returned row. If the second Return had listed it again, the next Get
    // would hand out the same one.
    pool.Get();
    EXPECT_NE(pool.Get().item, row) << "the row must not be handed out twice";
}

TEST_F(SimplePoolTest, DisableCompletingAfterThePoolIsGoneIsHarmless)
{
    CRow* row = nullptr;
    {
        CSimplePool<CRow> pool(Template(nullptr, true), 0);
        row = pool.Get().item;
        pool.Return(row);
    }
    row->CompleteDisable();
    // There is no value to compare; getting this far is the result.
    SUCCEED();
}

TEST_F(SimplePoolTest, RowsGoUnderTheMainParentOrTheirTemplatesParent)
{
    Platform::CObject& main = world.CreateObject("Main");
    Platform::CObject& own = world.CreateObject("Own");
    // Both parents are given, and the pool's main parent wins over the template's own.
    CSimplePool<CRow> underMain(Template(&own), 1, &main);
    EXPECT_EQ(underMain.Get().item->Object().Parent(), &main);
    CSimplePool<CRow> underOwn(Template(&own), 1);
    EXPECT_EQ(underOwn.Get().item->Object().Parent(), &own);
}

TEST_F(SimplePoolTest, SeveralTemplatesAndAnInstantiator)
{
    class CCountingInstatiator : public VelmoEngine::IObjectInstatiator<CRow>
    {
    public:
        CRow* Instantiate(const SSimplePoolTemplate<CRow>& rowTemplate, Platform::CObject* parent) override
        {
            ++Calls;
            // Builds the row through the template, so the pool still gets an ordinary row and the
            // test just counts the calls.
            return rowTemplate.Make(parent);
        }
        int Calls = 0;
    };
    CCountingInstatiator instatiator;
    Platform::CObject& a = world.CreateObject("A");
    Platform::CObject& b = world.CreateObject("B");
    CSimplePool<CRow> pool(Template(), 0);
    // Init replaces the template from the constructor, which made no rows, with two. How the 40
    // rows are shared between them is left open: both parents must get some and the sum must be
    // 40.
    pool.Init({Template(&a), Template(&b)}, 40, &instatiator);
    EXPECT_EQ(instatiator.Calls, 40);
    EXPECT_FALSE(a.Children().empty());
    EXPECT_FALSE(b.Children().empty());
    EXPECT_EQ(a.Children().size() + b.Children().size(), 40u);
}

TEST_F(SimplePoolTest, BrokenTemplateIsReported)
{
    PexoraTest::CLogCapture log;
    CSimplePool<CRow> pool({[](Platform::CObject*) -> CRow* { return nullptr; }, nullptr}, 0);
    // A template that makes nothing gives an item with a null row, which callers have to check
    // for, and nothing is listed as used.
    EXPECT_EQ(pool.Get().item, nullptr);
    EXPECT_TRUE(log.Contains("made no row"));
    EXPECT_TRUE(pool.UsedItems().empty());
}

TEST_F(SimplePoolTest, HandingRowsOutAndBackAllocatesNothingOnceWarm)
{
    CSimplePool<CRow> pool(Template(), 4);
    std::vector<CRow*> out;
    // Reserved up front so that the test's own list does not allocate during the counted cycles.
    out.reserve(4);
    auto cycle = [&]
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(pool.Get().item);
        for (CRow* row : out)
            pool.Return(row);
        out.clear();
    };
    // One uncounted round lets the pool's lists reach their working size.
    cycle();
    const PexoraTest::CAllocationCounter counter;
    for (int i = 0; i < 5; ++i)
        cycle();
    EXPECT_EQ(counter.Count(), 0u);
    // Still the four initial rows: the six cycles reused them and built no more.
    EXPECT_EQ(made, 4);
}
}  // namespace
