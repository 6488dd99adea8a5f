/*
 * Checks how the menu manager orders, delays and closes menus, using stub menus placed under it by
 * hand. Menus are opened either directly or as commands in the popup queue, which moves on only
 * when the world steps. The fixture records the tag of each queued popup that opened, so order is
 * compared as a list of strings. Menus have to be added before Init, and time runs in frames of
 * 0.1 s.
 */
#include "game/interface/menu_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interface/menu_pexora.h"
#include "platform/object/world.h"
#include "platform/ui/canvas_group.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace
{
using namespace Pexora;
using Commands = std::vector<std::string>;

// One class plays every menu: its id is data set by AddMenu, and canEscape decides whether the
// back key may close it.
class CTestMenu final : public CMenuPexora
{
public:
    EMenuId id = EMenuId::None;
    bool canEscape = true;

    int GetMenuId() const override { return ToInt(id); }
    bool CanBeClosedByEscape() const override { return canEscape; }
};

class GameMenuManagerTest : public ::testing::Test
{
protected:
    static constexpr double kFrameSeconds = 0.1;

    GameMenuManagerTest() { menus = world.CreateObject("MenuManager").AddComponent<CMenuManager>(); }

    // A menu that stands below the manager; openUpdates < 0: no strategy, it opens within the call.
    CTestMenu* AddMenu(EMenuId id, int openUpdates = -1)
    {
        Platform::CObject& object = world.CreateObject(EnumName(id), &menus->Object());
        object.AddComponent<Platform::CCanvasGroup>();
        CTestMenu* menu = object.AddComponent<CTestMenu>();
        menu->id = id;
        // Zero still adds a strategy; only a negative count leaves the menu without one.
        if (openUpdates >= 0)
        {
            auto strategy = std::make_shared<PexoraTest::CStepStrategy>();
            strategy->openUpdates = openUpdates;
            menu->strategies.push_back(strategy);
        }
        menus->inGameMenus.push_back(menu);
        return menu;
    }
    // A popup command whose success writes its tag down.
    CMenuManagerQueue::CMenuOpenCommand Command(EMenuId id, int32_t order, std::string tag)
    {
        // The tag is captured by value because the command runs frames later, when the caller's
        // string is gone.
        return {order, id, [this, tag](VelmoEngine::CMenuBase*) { opened.push_back(tag); }};
    }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(kFrameSeconds);
    }
    // The top open menu's id, None when nothing is open.
    EMenuId TopMenu() const
    {
        // The back of the list is the top menu; the empty check comes first because back() on an
        // empty vector is undefined.
        return menus->OpenedMenus().empty() ? EMenuId::None
                                            : static_cast<EMenuId>(menus->OpenedMenus().back()->GetMenuId());
    }

    Platform::CWorld world;
    CMenuManager* menus = nullptr;
    Commands opened;
};

TEST_F(GameMenuManagerTest, PopupsOpenOneAtATimeHighestOrderFirstThenInOrderOfArrival)
{
    struct SCase
    {
        const char* Name;
        std::vector<std::pair<EMenuId, int32_t>> Queued;  // tagged by their place: "0", "1", ...
        Commands Expected;
    };
    // In the first case tag "1" has order 1 and passes "0" with order 0. In the last, "1" and "2"
    // share order 1 and keep their arrival order, with "0" after both.
    const SCase cases[] = {
        {"rate-us after offline earnings goes first",
         {{EMenuId::OfflineEarnings, 0}, {EMenuId::RateUs, 1}},
         {"1", "0"}},
        {"equal orders in order of arrival",
         {{EMenuId::SupportPack, 0}, {EMenuId::DailyRewards, 0}, {EMenuId::NewLocation, 0}},
         {"0", "1", "2"}},
        {"two rate-us commands: the earlier first",
         {{EMenuId::DailyRewards, 0}, {EMenuId::RateUs, 1}, {EMenuId::RateUs, 1}},
         {"1", "2", "0"}},
    };
    // The cases share one manager, initialised once, so the menus of all cases are added up front
    // and each case must leave the queue empty for the next.
    for (EMenuId id : {EMenuId::OfflineEarnings, EMenuId::RateUs, EMenuId::SupportPack, EMenuId::DailyRewards,
                       EMenuId::NewLocation})
        AddMenu(id);
    menus->Init({});
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        opened.clear();
        for (size_t i = 0; i < c.Queued.size(); ++i)
            menus->MenuQueue().Append(Command(c.Queued[i].first, c.Queued[i].second, std::to_string(i)));
        EXPECT_TRUE(opened.empty()) << "a popup opens one frame after it is queued";
        for (size_t i = 0; i < c.Queued.size(); ++i)
        {
            // Three frames are more than one popup needs, so a second one would show up here if
            // the queue did not hold it back until the close below.
            Step(3);
            ASSERT_EQ(opened.size(), i + 1) << "exactly one popup at a time";
            ASSERT_EQ(menus->OpenedMenus().size(), 1u);
            menus->CloseMenu(ToInt(TopMenu()));
        }
        Step(3);
        EXPECT_EQ(opened, c.Expected);
        EXPECT_EQ(menus->MenuQueue().Count(), 0u);
        EXPECT_EQ(TopMenu(), EMenuId::None);
    }
}

TEST_F(GameMenuManagerTest, APopupQueuedBehindAnOpeningOpensOnceThatOpeningEnds)
{
    // The world menu needs three updates to open, which keeps the main panel's opening queued
    // while the popup is requested.
    AddMenu(EMenuId::World, 3);
    AddMenu(EMenuId::MainPanel);
    CTestMenu* rateUs = AddMenu(EMenuId::RateUs);
    menus->Init({});
    // The switch to the world map: the world menu animates in, the main panel waits behind it.
    menus->OpenWorld(true);
    menus->OpenMenu(ToInt(EMenuId::MainPanel), {}, {}, false, std::nullopt);
    ASSERT_EQ(menus->QueuedActions().size(), 1u);

    menus->OpenRateUsMenu();
    // Two frames fall short of the world menu's three updates. The popup has been tried and
    // refused by now, but its command must stay in the queue, hence the count of 1.
    Step(2);
    EXPECT_FALSE(rateUs->IsActive()) << "refused while an opening is queued";
    EXPECT_EQ(menus->MenuQueue().Count(), 1u);

    // Nothing closes after the world map has opened; the popup must not wait for a close.
    Step(5);
    // Both are open: first the waiting main panel, then the popup on top of it. The queue must
    // also have left its processing state, or later popups would be stuck.
    EXPECT_TRUE(menus->IsMenuActive(ToInt(EMenuId::MainPanel)));
    EXPECT_TRUE(rateUs->IsActive());
    EXPECT_EQ(TopMenu(), EMenuId::RateUs);
    EXPECT_EQ(menus->MenuQueue().Count(), 0u);
    EXPECT_FALSE(menus->MenuQueue().IsProcessing());
}

TEST_F(GameMenuManagerTest, ADirectMenuDoesNotHoldPopupsBackButAnOpenPopupDoes)
{
    AddMenu(EMenuId::Settings);
    AddMenu(EMenuId::SupportPack);
    AddMenu(EMenuId::DailyRewards);
    menus->Init({});
    // Settings is opened directly and not through the queue, so the support pack may open over it.
    menus->OpenSettings();
    menus->MenuQueue().Append(Command(EMenuId::SupportPack, 0, "support"));
    Step(3);
    EXPECT_EQ(opened, (Commands{"support"}));
    menus->MenuQueue().Append(Command(EMenuId::DailyRewards, 0, "daily"));
    Step(3);
    EXPECT_EQ(opened, (Commands{"support"}));
    // Closing a menu that did not come from the queue must not release the next popup; only
    // closing the support pack does.
    menus->CloseMenu(ToInt(EMenuId::Settings));
    Step(3);
    EXPECT_EQ(opened, (Commands{"support"})) << "the support pack is still open";
    menus->CloseMenu(ToInt(EMenuId::SupportPack));
    Step(3);
    EXPECT_EQ(opened, (Commands{"support", "daily"}));
}

TEST_F(GameMenuManagerTest, BackKeyClosesTheTopMenuUnlessItRefuses)
{
    CTestMenu* arena = AddMenu(EMenuId::Arena);
    arena->canEscape = false;
    AddMenu(EMenuId::Settings);
    menus->Init({});
    // The result says whether the key was used up, not whether a menu closed: false with nothing
    // open, true when the top menu closes, and true as well when it refuses.
    EXPECT_FALSE(menus->ProcessEscape()) << "no menu: the key goes on";

    menus->OpenArena();
    menus->OpenSettings();
    EXPECT_TRUE(menus->ProcessEscape());
    EXPECT_EQ(TopMenu(), EMenuId::Arena);
    EXPECT_TRUE(menus->ProcessEscape()) << "the arena keeps the key and stays";
    EXPECT_TRUE(menus->IsArenaOpen());
}

TEST_F(GameMenuManagerTest, CloseAllButMainPanelKeepsTheMainPanel)
{
    AddMenu(EMenuId::MainPanel);
    // Upgrade takes two updates to open, so Collection is requested while that opening is still
    // running. This gives the call below an open menu, one in progress and one requested after it.
    AddMenu(EMenuId::Upgrade, 2);
    AddMenu(EMenuId::Collection);
    menus->Init({});
    menus->OpenMenu(ToInt(EMenuId::MainPanel), {}, {}, false, std::nullopt);
    menus->OpenUpgrade();
    menus->OpenMenu(ToInt(EMenuId::Collection), {}, {}, false, std::nullopt);
    EXPECT_TRUE(menus->IsOtherMenuProcessing());

    menus->CloseAllButMainPanel();
    // Five frames would be enough for Upgrade and Collection to appear if their openings had
    // outlived the call.
    Step(5);
    ASSERT_EQ(menus->OpenedMenus().size(), 1u);
    EXPECT_EQ(TopMenu(), EMenuId::MainPanel);
    EXPECT_FALSE(menus->IsOtherMenuProcessing());
}
}  // namespace
