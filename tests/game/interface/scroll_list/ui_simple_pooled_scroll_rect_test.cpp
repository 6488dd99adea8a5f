/*
 * Checks that a scrolling list lends pooled row objects only to the rows inside its view. The
 * fixture lays out ten rows of data, and each repaint or activation decides which of them hold an
 * object; `made` counts the objects created, which tells reuse from creation. The template must be
 * set before Init, which preloads the pool with it. The last test drives the pool alone, without a
 * list.
 */
#include "game/interface/scroll_list/ui_simple_pooled_scroll_rect.h"

#include <gtest/gtest.h>

#include "platform/object/world.h"
#include "platform/ui/canvas.h"

namespace PexoraTest
{
namespace
{
using Grindvale::CUiSimplePool;

// The pool calls Init on an object it has made, OnCollect when it hands one out and OnRecycle when
// it takes one back, so `shown` tells whether the object is in use.
class CTestRow final : public Platform::CComponent, public Grindvale::IUiSimplePoolObject
{
public:
    void Init() override { ++inits; }
    void OnCollect() override { shown = true; }
    void OnRecycle() override { shown = false; }
    void SetLocalPosition(const glm::vec3& position) override
    {
        Object().Transform().SetLocalPosition(position);
    }

    int inits = 0;
    bool shown = false;
};

// Adds nothing of its own; it ties the row data to the test's row type, as the list below ties
// both together.
class CTestRowData final : public Grindvale::CUiSimplePooledScrollRectData<CTestRow>
{
};

class CTestList final : public Grindvale::CUiSimplePooledScrollRect<CTestRow, CTestRowData>
{
};

// A 400 x 1000 scroll view over a taller content whose origin is its top edge, so the view spans
// y 0 to -1000 of the content at first; rows stand 300 apart from y -150 down.
class ScrollListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Platform::CObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<Platform::CCanvas>();
        Platform::CRectTransform::Of(canvas).SetSize({1080.0f, 1920.0f});
        Platform::CObject& view = world.CreateObject("View", &canvas);
        Platform::CRectTransform::Of(view).SetSize({400.0f, 1000.0f});
        Platform::CObject& contentObject = world.CreateObject("Content", &view);
        content = &Platform::CRectTransform::Of(contentObject);
        // Anchor and pivot both sit at the top centre, so positions in the content run from x -200
        // to 200 and from y 0 down to -3000.
        content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSize({400.0f, 3000.0f});
        scroll = view.AddComponent<Platform::CScrollRect>();
        scroll->SetContent(content);
        list = view.AddComponent<CTestList>();
        list->Template = [this](Platform::CObject* parent)
        {
            ++made;
            return world.CreateObject("Row", parent).AddComponent<CTestRow>();
        };
        rows.resize(10);
        // Row 0 stands at -150, row 3 at -1050 and row 9 at -2850.
        for (size_t i = 0; i < rows.size(); ++i)
            rows[i].SetPosition(0.0f, -150.0f - 300.0f * static_cast<float>(i), 0.0f);
        // The list works on this very vector, and the tests read `ActualObject` from it, so it is
        // filled to its final size first. The 2 is the number of objects to preload.
        list->Init(&rows, 2);
    }
    int Bound() const
    {
        int count = 0;
        for (const CTestRowData& row : rows)
            count += row.ActualObject != nullptr;
        return count;
    }
    // The content hangs from its top edge, so raising it by a positive amount brings lower rows
    // into view. Repaint is called directly, without stepping the world.
    void ScrollDown(float by)
    {
        content->SetAnchoredPosition(content->AnchoredPosition() + glm::vec2(0.0f, by));
        list->Repaint();
    }

    Platform::CWorld world;
    Platform::CRectTransform* content = nullptr;
    Platform::CScrollRect* scroll = nullptr;
    CTestList* list = nullptr;
    std::vector<CTestRowData> rows;
    int made = 0;
};

TEST_F(ScrollListTest, OnlyRowsInsideTheViewHoldObjectsAndOnlyWhileActive)
{
    EXPECT_EQ(made, 2) << "preloaded";
    EXPECT_EQ(Bound(), 0) << "inactive at first";
    list->SetActive(true);
    ASSERT_EQ(Bound(), 3) << "rows at -150, -450 and -750";
    EXPECT_NE(rows[0].ActualObject, nullptr);
    EXPECT_EQ(rows[3].ActualObject, nullptr);
    EXPECT_TRUE(rows[0].ActualObject->shown);
    EXPECT_EQ(rows[1].ActualObject->Object().Transform().LocalPosition(), glm::vec3(0.0f, -450.0f, 0.0f));
    EXPECT_EQ(list->GetFirstActive(), rows[0].ActualObject);
    std::vector<CTestRow*> active;
    list->GetAllActive(active);
    EXPECT_EQ(active.size(), 3u);

    list->SetActive(false);
    EXPECT_EQ(Bound(), 0);
    EXPECT_EQ(list->GetFirstActive(), nullptr);
    // Two were preloaded and a third was made for the third visible row; all three are back.
    EXPECT_EQ(list->Pool()->FreeCount(), 3u);
}

TEST_F(ScrollListTest, ScrollingReusesTheOldestFreeObjectAndMakesNoMoreThanFitOnScreen)
{
    list->SetActive(true);
    CTestRow* first = rows[0].ActualObject;
    CTestRow* second = rows[1].ActualObject;
    // The view now spans -600 to -1600, which holds rows 2, 3 and 4. Row 2 keeps its object, while
    // those of rows 0 and 1 pass to rows 3 and 4.
    ScrollDown(600.0f);
    EXPECT_EQ(rows[0].ActualObject, nullptr);
    EXPECT_EQ(rows[1].ActualObject, nullptr);
    EXPECT_EQ(rows[3].ActualObject, first) << "the first object given back is the first taken";
    EXPECT_EQ(rows[4].ActualObject, second);
    ScrollDown(-600.0f);
    // Rows have no object of their own: `first` was with row 3 when the list scrolled back.
    EXPECT_NE(rows[0].ActualObject, first) << "a row back in view takes the oldest free object";
    // Each jump swaps rows 0 to 2 for rows 5 to 7 or back, with no row in common. Three objects in
    // use plus three for the incoming rows bounds the total at six.
    for (int i = 0; i < 20; ++i)
        ScrollDown(i % 2 == 0 ? 1500.0f : -1500.0f);
    EXPECT_LE(made, 6) << "what fits in view at once, twice over while rows change hands, at most";
}

TEST_F(ScrollListTest, ARowOnTheViewEdgeCountsAsOutside)
{
    // The bounds are exclusive: x 200 is out while 199 is in, and so are y 0 and y -1000. The
    // untouched rows start at -1350, well below the view.
    rows[0].SetPosition(0.0f, 0.0f, 0.0f);
    rows[1].SetPosition(200.0f, -200.0f, 0.0f);
    rows[2].SetPosition(0.0f, -1000.0f, 0.0f);
    rows[3].SetPosition(199.0f, -200.0f, 5.0f);
    list->SetActive(true);
    EXPECT_EQ(rows[0].ActualObject, nullptr) << "on the upper edge";
    EXPECT_EQ(rows[1].ActualObject, nullptr) << "on the right edge";
    EXPECT_EQ(rows[2].ActualObject, nullptr) << "on the lower edge";
    EXPECT_NE(rows[3].ActualObject, nullptr) << "z plays no part";
}

TEST_F(ScrollListTest, RowDataMovesItsObjectAndGivesItBackOnDestroy)
{
    list->SetActive(true);
    CTestRow* object = rows[0].ActualObject;
    // Moves by an amount: -150 + 20 = -130. SetPositionY below replaces y instead, and also clears
    // the z of 7 set just before it.
    rows[0].MovePositionY(20.0f);
    EXPECT_EQ(object->Object().Transform().LocalPosition(), glm::vec3(0.0f, -130.0f, 0.0f));
    rows[0].SetPosition(0.0f, -100.0f, 7.0f);
    rows[0].SetPositionY(-120.0f);
    EXPECT_EQ(rows[0].Position, glm::vec3(0.0f, -120.0f, 0.0f)) << "y set, z zeroed";
    const size_t free = list->Pool()->FreeCount();
    // Destroy ends the row's hold on the object but does not delete it, so `object` can still be
    // read afterwards.
    rows[0].Destroy();
    EXPECT_EQ(rows[0].ActualObject, nullptr);
    EXPECT_EQ(list->Pool()->FreeCount(), free + 1);
    EXPECT_FALSE(object->shown);
}

TEST(UiSimplePoolTest, ReturningAnObjectTwiceQueuesItOnceAndAnEmptyPoolMakesANewOne)
{
    Platform::CWorld world;
    int made = 0;
    CUiSimplePool<CTestRow> pool(
        [&](Platform::CObject* parent)
        {
            ++made;
            return world.CreateObject("Row", parent).AddComponent<CTestRow>();
        },
        nullptr, 1);
    CTestRow* a = pool.Get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->inits, 1);
    EXPECT_TRUE(a->shown);
    CTestRow* b = pool.Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(made, 2) << "made when none is free";
    pool.Return(a);
    // Were the object queued a second time, two later Get calls would hand the same one to two
    // rows.
    pool.Return(a);
    EXPECT_FALSE(a->shown);
    EXPECT_EQ(pool.FreeCount(), 1u);
    pool.Return(b);
    EXPECT_EQ(pool.Get(), a) << "first given back, first taken";
    EXPECT_EQ(pool.Get(), b);
    // Both were served from the queue, so the count stays at the one preloaded and the one made on
    // demand.
    EXPECT_EQ(made, 2);
}
}  // namespace
}  // namespace PexoraTest
