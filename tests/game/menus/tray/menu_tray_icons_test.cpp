/*
 * Checks the column of icons beside the world menu: which ones show at a level, where they stand,
 * when they carry a badge and which menu a click opens. Two fake menus replace the offline
 * earnings and the treasure hunt, so a test can decide whether earnings are waiting and can count
 * openings. The world is opened through the manager after the level is set, and the icons are then
 * read from the tray found inside it.
 */
#include "game/menus/tray/menu_tray_icons_manager.h"

#include "game/interface/menu_init_data.h"
#include "game/interface/offline_earnings_menu.h"
#include "game/menus/tray/menu_tray_icons.h"
#include "game/menus/world/menu_world.h"
#include "platform/ui/clickable.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// Stands in for a popup built elsewhere: answers its id and counts its openings.
class CFakeMenu : public CMenuPexora, public IMenuInitData
{
public:
    explicit CFakeMenu(EMenuId menuId) : id(menuId) {}
    int GetMenuId() const override { return ToInt(id); }
    // The count shows that the menu was handed its data, and how many times.
    void InitData() override { ++initData; }
    int initData = 0;

private:
    EMenuId id;
};

// Adds the state that the offline icon's badge depends on. A test flips available directly, and
// the next query gives the new state.
class CFakeOfflineEarnings final : public CFakeMenu, public IOfflineEarningsMenu
{
public:
    CFakeOfflineEarnings() : CFakeMenu(EMenuId::OfflineEarnings) {}
    int64_t OpenTime() const override { return 0; }
    EOfflineEarningsState GetOfflineEarningsState() const override
    {
        return available ? EOfflineEarningsState::Available : EOfflineEarningsState::NotAvailable;
    }
    bool available = false;
};

class MenuTrayIconsTest : public MenusTest
{
protected:
    void AddMenus(CMenuManager& manager, SMenuManagerContext&) override
    {
        offline = world.CreateObject("Offline", &manager.Object()).AddComponent<CFakeOfflineEarnings>();
        treasureHunt = world.CreateObject("TreasureHunt", &manager.Object())
                           .AddComponent<CFakeMenu>(EMenuId::TreasureHunt);
        // Both fakes are objects in the world already, so they join the in-game list and not the
        // list of layouts to load.
        manager.inGameMenus.push_back(offline);
        manager.inGameMenus.push_back(treasureHunt);
        // The fakes stand in for the shipped menus of their ids.
        std::erase_if(manager.menusPrefabs,
                      [](const VelmoEngine::CMenuReference& menu) {
                          // A layout with the same id has to go, or the manager would have two
                          // menus for one id.
                          return menu.MenuId == ToInt(EMenuId::OfflineEarnings) ||
                                 menu.MenuId == ToInt(EMenuId::TreasureHunt);
                      });
    }
    CMenuTrayIconsManager& OpenWorldAtLevel(int level)
    {
        data.Progress().SetLevel(level);
        menus->OpenWorld(true);
        Steps();
        // This local hides the fixture's world inside the function: below this line the name means
        // the menu.
        auto* world = Menu<CMenuWorld>(EMenuId::World);
        EXPECT_TRUE(world != nullptr && world->IsActive());
        return *world->Object().GetComponentInChildren<CMenuTrayIconsManager>(true);
    }
    static CMenuTrayIconBase& Icon(CMenuTrayIconsManager& tray, size_t index)
    {
        return *tray.trayIcons[index];
    }
    // Positions are compared as anchored positions, the same measure as the tray's start position.
    static glm::vec2 Place(const CMenuTrayIconBase& icon) { return icon.RectTransform().AnchoredPosition(); }

    CFakeOfflineEarnings* offline = nullptr;
    CFakeMenu* treasureHunt = nullptr;
};

// The layout lists offline earnings first, then the treasure hunt (unlocked at level 7).
TEST_F(MenuTrayIconsTest, HiddenIconsTakeNoRoomInTheStack)
{
    // Levels 11 and 12 lie on either side of the point where offline earnings appear; the treasure
    // hunt is unlocked in both cases.
    const struct
    {
        int Level;
        bool OfflineShown;
    } cases[] = {{11, false}, {12, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Level);
        CMenuTrayIconsManager& tray = OpenWorldAtLevel(c.Level);
        const glm::vec2 start = tray.startPosition->AnchoredPosition();
        CMenuTrayIconBase& offlineIcon = Icon(tray, 0);
        CMenuTrayIconBase& treasureIcon = Icon(tray, 1);
        EXPECT_EQ(offlineIcon.Object().ActiveSelf(), c.OfflineShown);
        EXPECT_TRUE(treasureIcon.Object().ActiveSelf());
        if (c.OfflineShown)
        {
            EXPECT_EQ(Place(offlineIcon), start);
        }
        // With the first icon hidden the treasure hunt moves up to the start position. With it
        // shown, the treasure hunt stands one posOffsetY lower.
        EXPECT_EQ(Place(treasureIcon), c.OfflineShown ? start - glm::vec2(0.0f, tray.posOffsetY) : start);
        menus->CloseAllMenus();
        Steps();
    }
}

TEST_F(MenuTrayIconsTest, TheStackRepaintsWhenAMenuStartsClosing)
{
    CMenuTrayIconsManager& tray = OpenWorldAtLevel(11);
    ASSERT_FALSE(Icon(tray, 0).Object().ActiveSelf());
    // The level rises while the world menu is open, so the tray was laid out for level 11 and has
    // to be laid out anew to show the offline icon.
    data.Progress().SetLevel(12);
    menus->OpenMenu(ToInt(EMenuId::TreasureHunt), VelmoEngine::CMenuManagerBase::CompleteCallback{}, {},
                    false, std::nullopt);
    Steps();
    // Closing a menu other than the world is enough: the offline icon appears and the treasure
    // hunt moves down one place.
    menus->CloseMenu(ToInt(EMenuId::TreasureHunt));
    Steps();
    EXPECT_TRUE(Icon(tray, 0).Object().ActiveSelf());
    EXPECT_EQ(Place(Icon(tray, 1)),
              tray.startPosition->AnchoredPosition() - glm::vec2(0.0f, tray.posOffsetY));
}

TEST_F(MenuTrayIconsTest, BadgesShowWhileSomethingWaitsAndGoBackWhenTheWorldCloses)
{
    // The state is set before the world opens, so the badge is there from the first look.
    offline->available = true;
    CMenuTrayIconsManager& tray = OpenWorldAtLevel(12);
    ASSERT_NE(Icon(tray, 0).Marker(), nullptr) << "earnings wait";
    // The badge is attached under the icon's own holder, and the icon lets go of it when the world
    // closes.
    EXPECT_EQ(Icon(tray, 0).Marker()->Object().Parent(), Icon(tray, 0).markerHolder);
    ASSERT_NE(Icon(tray, 1).Marker(), nullptr) << "no chest claimed today";
    menus->CloseAllMenus();
    Steps();
    EXPECT_EQ(Icon(tray, 0).Marker(), nullptr);
    EXPECT_EQ(Icon(tray, 1).Marker(), nullptr);

    // Both reasons for a badge are taken away while the level stays at 12, so the icons are still
    // there and just their badges are missing.
    offline->available = false;
    data.Other().SetLastClaimedTreasureHuntReward(1);
    OpenWorldAtLevel(12);
    // The tray reference comes from the first opening, so this also relies on the world menu
    // keeping its objects when it closes and opens again.
    EXPECT_EQ(Icon(tray, 0).Marker(), nullptr);
    EXPECT_EQ(Icon(tray, 1).Marker(), nullptr);
}

TEST_F(MenuTrayIconsTest, ClicksOpenTheirMenus)
{
    CMenuTrayIconsManager& tray = OpenWorldAtLevel(12);
    Icon(tray, 0).button->OnClick().Invoke();
    // This opening gets four frames, 0.2 s, before it is checked, twice the usual number.
    Steps(4);
    EXPECT_TRUE(offline->IsActive()) << "as a popup, given its data";
    // The data must be handed over exactly once for one click.
    EXPECT_EQ(offline->initData, 1);
    Icon(tray, 1).button->OnClick().Invoke();
    Steps();
    EXPECT_TRUE(treasureHunt->IsActive());
    EXPECT_TRUE(offline->IsActive()) << "the current menu stays open";
}
}  // namespace
}  // namespace PexoraTest
