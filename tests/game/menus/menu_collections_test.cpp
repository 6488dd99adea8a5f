/*
 * Checks the collections menu on two levels. The static functions that pair kinds into rows and
 * compute heights run on plain lists of ids, without a menu. The fixture then opens the real menu
 * through the menu manager and looks at its lists, tabs and pooled row objects. Locks depend on
 * the player data, so tests set units or level first and then ask the lock rule directly or open
 * the menu again to see it repainted.
 */
#include "game/menus/collections/menu_collections.h"

#include "game/interface/widgets/ui_unit.h"
#include "game/menus/collections/menu_collections_pool_handler.h"
#include "game/menus/collections/menu_collections_tab_button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;
using Handler = CMenuCollectionsPoolHandler;

// Makes consecutive ids by casting, so Kinds(500, 3) gives 500, 501 and 502. The numbers must
// match the enum's own numbering wherever a test compares them with named kinds.
std::vector<EUnit> Kinds(int first, int count)
{
    std::vector<EUnit> kinds;
    for (int i = 0; i < count; ++i)
        kinds.push_back(static_cast<EUnit>(first + i));
    return kinds;
}

TEST(CollectionRowsTest, RowsPairTheKindsAndTheContentFitsThem)
{
    const auto ants = Handler::BuildAntRows(Kinds(1, 20), Kinds(500, 20));
    ASSERT_EQ(ants.size(), 20u);
    for (size_t i = 0; i < ants.size(); ++i)
    {
        EXPECT_EQ(ants[i].ItemData1->Unit, static_cast<EUnit>(1 + i))
            << "melee tier " << i + 1 << " on the left";
        EXPECT_EQ(ants[i].ItemData2->Unit, static_cast<EUnit>(500 + i));
        EXPECT_FALSE(ants[i].ItemData1->IsBoss);
    }
    // The height is the rows, a fixed 228 and a gap of 27 between neighbours, one gap fewer than
    // rows: 10340 + 228 + 513 = 11081 for 20 rows.
    EXPECT_FLOAT_EQ(Handler::ContentHeight(ECollectionType::Ants, 20), 517.0f * 20 + 228.0f + 27.0f * 19);

    // More ranged kinds than melee ones: the extra ranged kinds stand alone on the right.
    const auto uneven = Handler::BuildAntRows(Kinds(1, 2), Kinds(500, 3));
    // The row count follows the longer list. With two melee and three ranged kinds, the row at
    // index 2 has an empty left side and 502 on the right.
    ASSERT_EQ(uneven.size(), 3u);
    EXPECT_FALSE(uneven[2].ItemData1.has_value());
    EXPECT_EQ(uneven[2].ItemData2->Unit, static_cast<EUnit>(502));

    struct SCase
    {
        std::vector<EUnit> bosses;
        size_t rows;
        bool lastFull;
    };
    // Ten bosses fill five rows of two. An eleventh opens a sixth row, which has its left side
    // filled and its right side empty.
    std::vector<EUnit> eleven = Kinds(1000, 10);
    eleven.push_back(EUnit::Melee_01);  // any eleventh kind
    // The ids 1000 to 1010 are eleven kinds too, yet five full rows are expected: the tutorial
    // boss is among them and must be dropped before pairing, or it would leave a half-filled sixth
    // row.
    std::vector<EUnit> withTutorial = Kinds(1000, 11);
    for (const SCase& c :
         {SCase{Kinds(1000, 10), 5, true}, SCase{eleven, 6, false}, SCase{withTutorial, 5, true}})
    {
        const auto rows = Handler::BuildBossRows(c.bosses);
        ASSERT_EQ(rows.size(), c.rows) << c.bosses.size() << " bosses";
        EXPECT_EQ(rows.back().ItemData2.has_value(), c.lastFull);
        for (const CMenuCollectionsItemRowData& row : rows)
        {
            // This holds for the melee kind in the second case as well, so the flag comes from the
            // list being built and not from the id.
            EXPECT_TRUE(row.ItemData1->IsBoss);
            EXPECT_NE(row.ItemData1->Unit, EUnit::Boss_Tutorial_HornedDevil);
            EXPECT_TRUE(!row.ItemData2 || row.ItemData2->Unit != EUnit::Boss_Tutorial_HornedDevil);
        }
    }
    EXPECT_FLOAT_EQ(Handler::RowHeight(ECollectionType::Bosses), 397.0f);
    EXPECT_FLOAT_EQ(Handler::ContentHeight(ECollectionType::Bosses, 6), 397.0f * 6 + 228.0f + 27.0f * 5);
}

class MenuCollectionsTest : public MenusTest
{
protected:
    // The base set-up comes first because it provides the menu manager that the collections prefab
    // is then registered with.
    void SetUp() override
    {
        MenusTest::SetUp();
        menus->menusPrefabs.push_back({"Menus/Collections", ToInt(EMenuId::Collection)});
    }
    CMenuCollections& Open()
    {
        menus->OpenCollections();
        Steps();
        CMenuCollections* menu = Menu<CMenuCollections>(EMenuId::Collection);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    // Throws when no list has the type, since a reference can't stand for "not found". The
    // exception ends the test there.
    static Handler& List(CMenuCollections& menu, ECollectionType type)
    {
        for (Handler* list : menu.Collections())
            if (list->collectionType == type)
                return *list;
        throw std::runtime_error("no list");
    }
    static CMenuCollectionsTabButton& Tab(CMenuCollections& menu, ECollectionType type)
    {
        for (CMenuCollectionsTabButton* tab : menu.TabButtons())
            if (tab->buttonType == type)
                return *tab;
        throw std::runtime_error("no tab");
    }
    // Fires the click event directly, without pointer input, so the result depends on the tab's
    // own handler.
    static void Click(CMenuCollectionsTabButton& tab)
    {
        tab.Object().GetComponent<Platform::CClickable>()->OnClick().Invoke();
    }
    static bool Visible(const Platform::CCanvasGroup* group)
    {
        return group != nullptr && group->Alpha() > 0.0f;
    }
    // The lock rule is static and needs just the item, the player data and the configuration, so
    // it can be tested without opening a menu.
    bool Locked(EUnit unit, bool boss) const
    {
        return CMenuCollectionsItem::IsLocked({unit, boss}, data, ShippedResources());
    }
};

TEST_F(MenuCollectionsTest, AntsAreLockedAboveTheBestOfTheirTypeAndBossesBelowTheirLevel)
{
    ASSERT_TRUE(data.Units().AddUnit(EUnit::Melee_05));
    ASSERT_TRUE(data.Units().AddUnit(EUnit::Range_10));
    // Owning melee rank 5 opens ranks 1 to 5 and leaves 6 to 20 locked. The ranged unit of rank 10
    // doesn't help here, because each type is measured by its own best.
    for (int rank = 1; rank <= 20; ++rank)
        EXPECT_EQ(Locked(static_cast<EUnit>(rank), false), rank > 5) << "melee rank " << rank;
    EXPECT_FALSE(Locked(EUnit::Range_10, false));
    EXPECT_TRUE(Locked(EUnit::Range_11, false));

    struct SCase
    {
        int level;
        EUnit boss;
        bool locked;
    };
    // The cases sit on both sides of a limit: the first boss is locked at level 9 and open at 10,
    // while the second is still locked at 10.
    for (const SCase& c :
         {SCase{9, EUnit::Boss_01_Spider, true}, SCase{10, EUnit::Boss_01_Spider, false},
          SCase{10, EUnit::Boss_02_Scorpion, true}, SCase{100, EUnit::Boss_10_Dragon, false}})
    {
        data.Progress().SetLevel(c.level);
        EXPECT_EQ(Locked(c.boss, true), c.locked) << "level " << c.level << ", boss " << ToInt(c.boss);
    }
}

TEST_F(MenuCollectionsTest, OpensOnTheAntsTabWithTheRowsInViewBoundAndTheirLocksSet)
{
    CMenuCollections& menu = Open();
    EXPECT_EQ(menu.Shown(), ECollectionType::Ants);
    Handler& ants = List(menu, ECollectionType::Ants);
    Handler& bosses = List(menu, ECollectionType::Bosses);
    ASSERT_EQ(ants.Rows().size(), 20u);
    ASSERT_EQ(bosses.Rows().size(), 5u);
    EXPECT_FLOAT_EQ(ants.ScrollRect()->Content()->Size().y, 517.0f * 20 + 228.0f + 27.0f * 19);
    // Row 1 starts below a margin of 114, half of the fixed 228, plus one row and one gap: 517 +
    // 27 = 544 for ants and 397 + 27 = 424 for bosses.
    EXPECT_EQ(ants.Rows()[1].Position, glm::vec3(0.0f, -114.0f - 544.0f, 0.0f));
    EXPECT_EQ(bosses.Rows()[1].Position, glm::vec3(0.0f, -114.0f - 424.0f, 0.0f));
    EXPECT_TRUE(Visible(ants.Object().GetComponent<Platform::CCanvasGroup>()));
    EXPECT_FALSE(Visible(bosses.Object().GetComponent<Platform::CCanvasGroup>()));

    // A row has an object while it is in view. Rows far outside keep their data and position but
    // hold a null object, so the pointer must be checked before use.
    const CMenuCollectionsItemRow* first = ants.Rows()[0].ActualObject;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ants.Rows().back().ActualObject, nullptr) << "the last row lies far below the view";
    EXPECT_EQ(first->item1->Data()->Unit, EUnit::Melee_01);
    EXPECT_FALSE(first->item1->lockedGraphics->ActiveSelf()) << "the first kind is always there";
    const CMenuCollectionsItemRow* second = ants.Rows()[1].ActualObject;
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->item1->lockedGraphics->ActiveSelf()) << "a new player has no second melee kind";

    const CMenuCollectionsItemRow* bossRow = bosses.Rows()[0].ActualObject;
    ASSERT_NE(bossRow, nullptr);
    EXPECT_FLOAT_EQ(Platform::CRectTransform::Of(bossRow->item1->Object()).Size().y, 397.0f);
    EXPECT_TRUE(bossRow->item1->lockedGraphics->ActiveSelf());

    menus->CloseMenu(ToInt(EMenuId::Collection));
    Steps();
    EXPECT_EQ(ants.GetFirstActive(), nullptr) << "closing gives every row object back";
}

TEST_F(MenuCollectionsTest, TheBossesTabOpensOnlyFromTheFirstBossLevel)
{
    CMenuCollections& menu = Open();
    CMenuCollectionsTabButton& bossesTab = Tab(menu, ECollectionType::Bosses);
    EXPECT_TRUE(bossesTab.IsLocked());
    EXPECT_TRUE(bossesTab.lockGraphics->ActiveSelf());
    Click(bossesTab);
    EXPECT_EQ(menu.Shown(), ECollectionType::Ants) << "locked: the tooltip only";
    // The parent tells which tab is chosen: the shown tab hangs under the active parent, the other
    // one under the inactive parent.
    EXPECT_EQ(Tab(menu, ECollectionType::Ants).Object().Parent(), menu.tabButtonActiveParent);

    menus->CloseMenu(ToInt(EMenuId::Collection));
    Steps();
    // The level rises while the menu is closed, so the tab has to work out its lock anew at the
    // next opening. The tab reference from the first opening is used again, which relies on the
    // menu object outliving its closing.
    data.Progress().SetLevel(10);
    Open();
    EXPECT_FALSE(bossesTab.IsLocked());
    Click(bossesTab);
    EXPECT_EQ(menu.Shown(), ECollectionType::Bosses);
    EXPECT_EQ(bossesTab.Object().Parent(), menu.tabButtonActiveParent);
    EXPECT_EQ(Tab(menu, ECollectionType::Ants).Object().Parent(), menu.tabButtonInactiveParent);
    EXPECT_TRUE(Visible(List(menu, ECollectionType::Bosses).Object().GetComponent<Platform::CCanvasGroup>()));
}
}  // namespace
}  // namespace PexoraTest
