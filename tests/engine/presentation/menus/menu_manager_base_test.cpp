/*
 * Pins down how the menu manager runs open and close requests, one transition at a time with the
 * rest queued, by checking menu states and the calls recorded in a shared log. The tests add menus
 * to a fixture, call Init, send requests and then look at what was written. A menu without a
 * strategy finishes within the call that starts it, while one with a step strategy holds the queue
 * until enough frames are stepped, which is how a test makes requests wait. The registration tests
 * at the end cover menus built from templates and the messages logged for bad entries.
 */
#include "engine/presentation/menus/menu_manager_base.h"

#include <gtest/gtest.h>

#include "engine/presentation/menus/menu_action_factory.h"
#include "engine/presentation/menus/menu_close_action.h"
#include "engine/presentation/menus/menu_open_action.h"
#include "platform/object/templates.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
using VelmoEngine::CMenuBase;
using VelmoEngine::EMenuState;
using Calls = std::vector<std::string>;

class MenuManagerTest : public MenuFixture
{
};

// The order of the events differs by phase. At the start of opening the menu's own event precedes
// the manager's; at the end of opening and in both closing phases the manager's comes first. The
// lists are compared whole, so one extra, missing or swapped call fails the test.
TEST_F(MenuManagerTest, MenuWithoutStrategyOpensAndClosesWithinTheCallInTheFixedOrder)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Shop");
    AddPart(menu->Object(), "Badge");
    manager->Init();
    RecordManagerEvents();
    RecordMenuEvents(*menu);
    // Drops whatever Init wrote, such as a part's Init hook, so that the exact list below begins
    // with the opening.
    log.Clear();

    Open(1);
    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_EQ(log.Calls, (Calls{"opened:Shop", "Shop:MenuOpenStart", "part Badge:OpenStart",
                                "Shop event:OpenStart", "manager:OpenStart:Shop", "part Badge:OpenEnd",
                                "manager:OpenEnd:Shop", "Shop event:OpenEnd"}));
    EXPECT_EQ(manager->OpenedMenus(), (std::vector<CMenuBase*>{menu}));
    EXPECT_EQ(manager->CurrentProcessingMenu(), nullptr);

    log.Clear();
    manager->CloseMenu(1, Completed("closed"), Failed("close failed"));
    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    // Shop was the sole open menu, so the last-menu event is raised too, after the parts have
    // heard the end and before the manager's closed event.
    EXPECT_EQ(log.Calls, (Calls{"closed:Shop", "part Badge:CloseStart", "manager:CloseStart:Shop",
                                "Shop event:CloseStart", "Shop:MenuCloseEnd", "part Badge:CloseEnd",
                                "manager:LastMenuCloseEnd", "manager:Closed:Shop", "Shop event:CloseEnd"}));
    EXPECT_TRUE(manager->OpenedMenus().empty());
    EXPECT_FALSE(manager->IsActive());
}

// Slow needs three updates, one per frame. After two frames it is still opening and Quick waits;
// the third frame ends Slow's opening and starts Quick, which has no strategy and so is open
// within that same frame.
TEST_F(MenuManagerTest, RequestsWaitForTheRunningTransition)
{
    CRecordingMenu* slow = AddSceneMenu(1, "Slow", 3);
    CRecordingMenu* quick = AddSceneMenu(2, "Quick");
    manager->Init();
    log.Clear();

    Open(1);
    Open(2);
    EXPECT_EQ(slow->MenuState(), EMenuState::Opening);
    EXPECT_EQ(quick->MenuState(), EMenuState::Closed);
    EXPECT_FALSE(log.Has("opened:Quick"));
    // The menu being opened already counts as current and active, although it has not reached
    // Opened. A waiting menu is found only by the query that includes the queue.
    EXPECT_EQ(manager->GetCurrentMenuId(), 1);
    EXPECT_TRUE(manager->IsMenuActive(1));
    EXPECT_FALSE(manager->IsMenuActive(2));
    EXPECT_TRUE(manager->IsMenuActiveOrInQueue(2));

    Step(2);
    EXPECT_EQ(slow->MenuState(), EMenuState::Opening);
    Step();
    EXPECT_EQ(slow->MenuState(), EMenuState::Opened);
    EXPECT_EQ(quick->MenuState(), EMenuState::Opened);
    EXPECT_LT(log.IndexOf("strategy:StopOpening"), log.IndexOf("opened:Quick"));
    EXPECT_EQ(manager->OpenedMenus(), (std::vector<CMenuBase*>{slow, quick}));
    EXPECT_EQ(manager->GetCurrentMenuId(), 2);
}

// A second open of a menu that is still opening does not restart it. It queues a close and a new
// open behind the running action, so the menu goes through one full cycle in between.
TEST_F(MenuManagerTest, OpeningAMenuThatIsOpeningClosesItOnceInBetween)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Wheel", 2);
    manager->Init();
    log.Clear();

    Open(1);
    Open(1);
    ASSERT_EQ(manager->QueuedActions().size(), 2u);
    EXPECT_NE(dynamic_cast<const VelmoEngine::CMenuCloseAction*>(manager->QueuedActions()[0]), nullptr);
    EXPECT_NE(dynamic_cast<const VelmoEngine::CMenuOpenAction*>(manager->QueuedActions()[1]), nullptr);
    // The updates add up to 2 for the first opening, 1 for the default closing and 2 for the
    // reopening, so five frames of work fit into ten.
    Step(10);

    EXPECT_EQ(menu->MenuState(), EMenuState::Opened);
    EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "Wheel:MenuCloseEnd"), 1);
    EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "Wheel:MenuOpenStart"), 2);
    EXPECT_EQ(manager->OpenedMenus(), (std::vector<CMenuBase*>{menu}));
}

TEST_F(MenuManagerTest, OpeningAnOpenOrQueuedMenuQueuesACloseFirst)
{
    CRecordingMenu* first = AddSceneMenu(1, "First", 2);
    CRecordingMenu* second = AddSceneMenu(2, "Second");
    manager->Init();
    Open(2);
    Open(1);  // runs
    Open(2);  // open: close and open queued
    Open(2);  // queued open: one more close
    // The first repeat adds a close and an open, the second adds those two and one more close: 2 +
    // 3 = 5. The running opening of First is not counted.
    ASSERT_EQ(manager->QueuedActions().size(), 5u);
    // Second's first opening was logged before this point, so the counts below cover just the
    // queued actions.
    log.Clear();
    Step(5);

    EXPECT_EQ(first->MenuState(), EMenuState::Opened);
    EXPECT_EQ(second->MenuState(), EMenuState::Opened);
    // The second close finds the menu already closed and is dropped.
    EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "Second:MenuCloseEnd"), 2);
    // Of the three closes and two opens in the queue one close is dropped, which leaves two full
    // cycles and the menu open at the end.
    EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "opened:Second"), 2);
}

TEST_F(MenuManagerTest, CloseCurrentClosesOnlyTheTopMenu)
{
    CRecordingMenu* bottom = AddSceneMenu(1, "Bottom");
    CRecordingMenu* top = AddSceneMenu(2, "Top");
    CRecordingMenu* next = AddSceneMenu(3, "Next");
    manager->Init();
    Open(1);
    Open(2);

    // The true asks for the current menu to be closed first. Top was opened last and is the one
    // that goes, while Bottom stays below the new menu.
    Open(3, true);
    EXPECT_EQ(bottom->MenuState(), EMenuState::Opened);
    EXPECT_EQ(top->MenuState(), EMenuState::Closed);
    EXPECT_EQ(manager->OpenedMenus(), (std::vector<CMenuBase*>{bottom, next}));
}

// Three refusals are covered: a menu that may not open, one that may not close, and an id that no
// menu has. Each calls its own failure callback and must not block later requests, so Other still
// opens between them.
TEST_F(MenuManagerTest, RefusedRequestsCallTheFailureAndTheQueueGoesOn)
{
    CRecordingMenu* locked = AddSceneMenu(1, "Locked");
    CRecordingMenu* stuck = AddSceneMenu(2, "Stuck");
    CRecordingMenu* other = AddSceneMenu(3, "Other");
    manager->Init();
    locked->canOpen = false;
    Open(2);
    stuck->canClose = false;
    log.Clear();

    Open(1);
    manager->CloseMenu(2, Completed("closed"), Failed("close failed"));
    Open(3);
    manager->OpenMenu(99, Completed("opened"), Failed("unknown failed"), false, std::nullopt);

    // The refused open is the first entry, so nothing was logged before the failure, neither its
    // completion callback nor a hook.
    EXPECT_EQ(log.Calls.front(), "open failed");
    EXPECT_TRUE(log.Has("close failed"));
    EXPECT_FALSE(log.Has("closed:Stuck"));
    EXPECT_TRUE(log.Has("unknown failed"));
    EXPECT_EQ(locked->MenuState(), EMenuState::Closed);
    EXPECT_EQ(stuck->MenuState(), EMenuState::Opened);
    EXPECT_EQ(other->MenuState(), EMenuState::Opened);
    // A refused action must not stay behind as the one in progress, or requests that follow would
    // wait for it.
    EXPECT_EQ(manager->CurrentProcessingMenu(), nullptr);
    EXPECT_TRUE(manager->QueuedActions().empty());
}

// Animated holds the queue for two frames while two closes of Plain pile up. The first closes it;
// the second then finds nothing to do and calls neither of its callbacks, so a caller cannot count
// on hearing back.
TEST_F(MenuManagerTest, CloseOfAMenuThatClosedBeforeItsTurnIsDroppedSilently)
{
    AddSceneMenu(1, "Animated", 2);
    CRecordingMenu* menu = AddSceneMenu(2, "Plain");
    manager->Init();
    Open(2);
    Open(1);
    manager->CloseMenu(2);
    manager->CloseMenu(2, Completed("closed again"), Failed("close failed"));
    // Plain is still open here and its closes are waiting; after the steps it is neither, and the
    // same query turns false.
    EXPECT_TRUE(manager->IsMenuActiveOrInQueue(2));
    Step(3);

    EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
    EXPECT_FALSE(log.Has("closed again:Plain"));
    EXPECT_FALSE(log.Has("close failed"));
    EXPECT_FALSE(manager->IsMenuActiveOrInQueue(2));
}

// The completion callback reports that the request's turn has come and was accepted, not that the
// transition is over. Both halves use a menu with a strategy, so the transition is still running
// when the callback's entry is checked.
TEST_F(MenuManagerTest, CompletionCallbacksRunBeforeTheFirstHook)
{
    CRecordingMenu* menu = AddSceneMenu(1, "Menu", 1);
    manager->Init();
    log.Clear();

    Open(1);
    EXPECT_EQ(log.Calls.at(0), "opened:Menu");
    EXPECT_EQ(log.Calls.at(1), "Menu:MenuOpenStart");
    Step();
    ASSERT_EQ(menu->MenuState(), EMenuState::Opened);
    log.Clear();

    manager->CloseMenu(1, Completed("closed"), {});
    EXPECT_EQ(log.Calls.at(0), "closed:Menu");
    // The callback's entry comes even before the strategy is told to start closing.
    EXPECT_EQ(log.Calls.at(1), "strategy:StartClosing");
}

TEST_F(MenuManagerTest, OpenMenuOfTypePassesTheMenuAsThatTypeOrNull)
{
    AddSceneMenu(1, "Menu");
    manager->Init();
    CRecordingMenu* typed = nullptr;
    manager->OpenMenu<CRecordingMenu>(1, [&](CRecordingMenu* menu) { typed = menu; });
    EXPECT_NE(typed, nullptr);

    // A pointer that stays null could not tell a callback given null from one that was not called,
    // hence the flag.
    bool calledWithNull = false;
    // Menu 1 is not a popup. The open request itself is not refused for that; the typed callback
    // runs and gets null in place of the menu.
    manager->OpenMenu<VelmoEngine::CPopupBase>(
        1, [&](VelmoEngine::CPopupBase* menu) { calledWithNull = menu == nullptr; });
    EXPECT_TRUE(calledWithNull);
    EXPECT_EQ(manager->GetMenu<VelmoEngine::CPopupBase>(1), nullptr);
    EXPECT_EQ(manager->GetMenu<CMenuBase>(42), nullptr);
}

// The back key is turned down when no menu is open, while a transition runs, and when the top menu
// does not allow it.
TEST_F(MenuManagerTest, BackKeyClosesTheTopMenuOnlyWhenNothingMoves)
{
    CRecordingMenu* bottom = AddSceneMenu(1, "Bottom");
    CRecordingMenu* top = AddSceneMenu(2, "Top", 2);
    manager->Init();
    EXPECT_FALSE(manager->TryEscapeCurrentMenu());

    Open(1);
    Open(2);
    EXPECT_FALSE(manager->TryEscapeCurrentMenu());
    // A turned-down key press leaves nothing behind in the queue, so it cannot close the menu
    // later.
    EXPECT_TRUE(manager->QueuedActions().empty());
    Step(2);
    ASSERT_EQ(top->MenuState(), EMenuState::Opened);

    top->canEscape = false;
    EXPECT_FALSE(manager->TryEscapeCurrentMenu());
    top->canEscape = true;
    log.Clear();
    EXPECT_TRUE(manager->TryEscapeCurrentMenu(Completed("escaped")));
    EXPECT_EQ(log.Calls.front(), "escaped:Top");
    // Top has a closing strategy of one update, so after the accepted key press it is still on its
    // way. Bottom is not touched.
    EXPECT_EQ(top->MenuState(), EMenuState::Closing);
    EXPECT_EQ(bottom->MenuState(), EMenuState::Opened);
}

// The menus that remain are told from the top of the stack down, Top before Bottom, and only then
// is the manager's closed event raised. The last-menu event is missing from the list because two
// menus are still open.
TEST_F(MenuManagerTest, ClosingEndTellsTheOtherOpenMenusTopDownAfterTheNextActionStarted)
{
    CRecordingMenu* bottom = AddSceneMenu(1, "Bottom");
    CRecordingMenu* middle = AddSceneMenu(2, "Middle");
    CRecordingMenu* top = AddSceneMenu(3, "Top");
    manager->Init();
    Open(1);
    Open(2);
    Open(3);
    RecordManagerEvents();
    log.Clear();

    manager->CloseMenu(2);  // no strategy: closes at once
    EXPECT_EQ(log.Calls, (Calls{"manager:CloseStart:Middle", "Middle:MenuCloseEnd", "Top:OtherClosed:Middle",
                                "Bottom:OtherClosed:Middle", "manager:Closed:Middle"}));

    EXPECT_EQ(bottom->MenuState(), EMenuState::Opened);
    EXPECT_EQ(middle->MenuState(), EMenuState::Closed);
    EXPECT_EQ(top->MenuState(), EMenuState::Opened);
}

// One frame completes First and starts Second. The manager's event for First falls before that
// start and First's own event after it, so a listener on the menu may already find the next one
// opened.
TEST_F(MenuManagerTest, OpeningEndRaisesTheManagerEventBeforeTheNextActionStarts)
{
    CRecordingMenu* first = AddSceneMenu(1, "First", 1);
    AddSceneMenu(2, "Second");
    manager->Init();
    RecordManagerEvents();
    RecordMenuEvents(*first);
    Open(1);
    Open(2);
    Step();
    EXPECT_LT(log.IndexOf("manager:OpenEnd:First"), log.IndexOf("opened:Second"));
    // The menu's own event comes last, after the next action has started.
    EXPECT_LT(log.IndexOf("opened:Second"), log.IndexOf("First event:OpenEnd"));
    // IndexOf gives the size of the list for a missing entry, so the comparison above would also
    // hold without the event; this check makes sure it was written.
    EXPECT_TRUE(log.Has("First event:OpenEnd"));
}

// Opening waits behind the closing menu. In the frame that ends the closing it starts and, having
// no strategy, also finishes before the closed event for the first menu goes out.
TEST_F(MenuManagerTest, NextActionStartsBeforeTheClosedEvent)
{
    AddSceneMenu(1, "Closing", 1, 1);
    AddSceneMenu(2, "Opening");
    manager->Init();
    Open(1);
    Step();
    RecordManagerEvents();
    log.Clear();

    manager->CloseMenu(1);
    Open(2);
    Step();
    EXPECT_LT(log.IndexOf("opened:Opening"), log.IndexOf("manager:Closed:Closing"));
    EXPECT_LT(log.IndexOf("manager:OpenEnd:Opening"), log.IndexOf("manager:Closed:Closing"));
    // Opening is open when Closing's end is told, so the last-menu event is not raised.
    EXPECT_FALSE(log.Has("manager:LastMenuCloseEnd"));
}

TEST_F(MenuManagerTest, CloseAllMenusClosesTheOpeningMenuAndEveryOpenOneButTheSparedOne)
{
    CRecordingMenu* kept = AddSceneMenu(1, "Kept");
    CRecordingMenu* open = AddSceneMenu(2, "Open");
    CRecordingMenu* opening = AddSceneMenu(3, "Opening", 2);
    manager->Init();
    Open(1);
    Open(2);
    Open(3);

    manager->CloseAllMenus(kept);
    // Opening needs at most two updates to finish opening and one to close, which fits into five
    // frames.
    Step(5);
    EXPECT_EQ(kept->MenuState(), EMenuState::Opened);
    EXPECT_EQ(open->MenuState(), EMenuState::Closed);
    EXPECT_EQ(opening->MenuState(), EMenuState::Closed);

    // Kept has no strategy, so no frame has to be stepped before the checks.
    manager->CloseAllMenus();
    EXPECT_EQ(kept->MenuState(), EMenuState::Closed);
    EXPECT_FALSE(manager->IsActive());
}

// Killing differs from closing: the closing strategy is skipped, though the menu's MenuCloseEnd
// hook still runs, and a waiting request vanishes without its completion or failure callback.
TEST_F(MenuManagerTest, KillAllMenusForcesEverythingClosedWithoutCallbacks)
{
    CRecordingMenu* open = AddSceneMenu(1, "Open");
    CRecordingMenu* opening = AddSceneMenu(2, "Opening", 5);
    AddSceneMenu(3, "Queued");
    manager->Init();
    Open(1);
    Open(2);
    manager->OpenMenu(3, Completed("queued opened"), Failed("queued failed"), false, std::nullopt);
    log.Clear();

    manager->KillAllMenus();
    EXPECT_EQ(open->MenuState(), EMenuState::Closed);
    EXPECT_EQ(opening->MenuState(), EMenuState::Closed);
    EXPECT_TRUE(log.Has("Opening:MenuCloseEnd"));
    EXPECT_FALSE(log.Has("strategy:StartClosing"));
    EXPECT_FALSE(log.Has("queued opened:Queued"));
    EXPECT_FALSE(log.Has("queued failed"));
    EXPECT_FALSE(manager->IsActive());
    EXPECT_TRUE(manager->QueuedActions().empty());
    // Six frames are more than the five updates the killed opening needed, so an opening that
    // carried on would show up here.
    Step(6);
    EXPECT_EQ(opening->MenuState(), EMenuState::Closed);
}

// Actions taken with Get must be given back with Return. The next Get hands out the very object
// returned before, so its old values have to be overwritten.
TEST_F(MenuManagerTest, ActionsAreTextsAndComeFromTheirPools)
{
    VelmoEngine::CMenuOpenAction* open = VelmoEngine::CMenuOpenAction::Get(manager, 5, {}, {}, 2);
    EXPECT_EQ(open->ToString(), "MenuId: 5, strategyId: 2");
    VelmoEngine::CMenuCloseAction* close = VelmoEngine::CMenuCloseAction::Get(manager, 7, {}, {});
    EXPECT_EQ(close->ToString(), "MenuId: 7");
    open->Return();
    close->Return();
    EXPECT_EQ(VelmoEngine::CMenuOpenAction::Get(manager, 6, {}, {}, std::nullopt), open);
    // The strategy id 2 from the first use must be gone; without a strategy the text ends after
    // the colon.
    EXPECT_EQ(open->ToString(), "MenuId: 6, strategyId: ");
    open->Return();
}

TEST_F(MenuManagerTest, OpeningAndClosingAllocateNoActionsOnceWarm)
{
    // Without a log the menu builds no strings, which would otherwise be counted as allocations.
    // The callbacks below are left empty for a similar reason.
    AddSceneMenu(1, "Menu")->log = nullptr;
    manager->Init();
    // The first round is the warm-up: it lets the pools and containers grow before the counting
    // starts.
    manager->OpenMenu(1, {}, {}, false, std::nullopt);
    manager->CloseMenu(1);
    const size_t idleOpens = VelmoEngine::CMenuActionFactory<VelmoEngine::CMenuOpenAction>::UnusedCount();

    CAllocationCounter allocations;
    for (int i = 0; i < 3; ++i)
    {
        manager->OpenMenu(1, {}, {}, false, std::nullopt);
        manager->CloseMenu(1);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    // The same number of idle open actions as before the loop shows that each one taken was given
    // back.
    EXPECT_EQ(VelmoEngine::CMenuActionFactory<VelmoEngine::CMenuOpenAction>::UnusedCount(), idleOpens);
}

TEST_F(MenuManagerTest, QueuedActionsCanBeDroppedWithoutTheirCallbacks)
{
    AddSceneMenu(1, "Animated", 2);
    AddSceneMenu(2, "Dropped");
    manager->Init();
    Open(1);
    Open(2);
    // The running opening of Animated is not part of the queue, so index 0 below is the request
    // for Dropped.
    ASSERT_EQ(manager->QueuedActions().size(), 1u);

    manager->RemoveQueuedActionAt(0);
    // Three frames outlast the two updates of Animated, so the request would have had its turn by
    // now.
    Step(3);
    EXPECT_FALSE(log.Has("opened:Dropped"));
    EXPECT_FALSE(manager->IsMenuActive(2));
}

// Templates registered for the registration tests.
class MenuRegistrationTest : public MenuFixture
{
protected:
    // Lazy and Eager make an object with a recording menu, while Plain makes one without a menu
    // component, for the error case.
    void SetUp() override
    {
        Platform::CTemplateRegistry::Register(
            "Menus/Lazy", [](Platform::CObject& object) { object.AddComponent<CRecordingMenu>()->id = 10; });
        Platform::CTemplateRegistry::Register(
            "Menus/Eager", [](Platform::CObject& object) { object.AddComponent<CRecordingMenu>()->id = 11; });
        Platform::CTemplateRegistry::Register("Menus/Plain", [](Platform::CObject&) {});
    }
    void TearDown() override
    {
        // The registry is reached through static calls and does not belong to the fixture, so the
        // entries would stay for later tests if they were not removed.
        for (const char* path : {"Menus/Lazy", "Menus/Eager", "Menus/Plain"})
            Platform::CTemplateRegistry::Unregister(path);
    }
};

TEST_F(MenuRegistrationTest, EagerTemplatesAreBuiltAtInitAndLazyOnesOnFirstUse)
{
    Platform::CObject& overrideParent = world.CreateObject("Overlay");
    // The true marks the entry as lazy, and the empty last field leaves the parent to the manager.
    // The eager entry below names a parent of its own.
    manager->menusPrefabs.push_back({"Menus/Lazy", 10, true, {}});
    manager->menusPrefabs.push_back({"Menus/Eager", 11, false, &overrideParent});
    manager->Init();

    // Built objects carry the last part of the template path as their name, so a missing child
    // "Lazy" shows that Init did not build it.
    EXPECT_EQ(manager->Object().FindChild("Lazy"), nullptr);
    CMenuBase* eager = overrideParent.FindChild("Eager")->GetComponent<CMenuBase>();
    EXPECT_EQ(eager->Manager(), manager);
    EXPECT_EQ(eager->MenuState(), EMenuState::Closed);

    // The first lookup builds the menu below the manager; the second one further down must return
    // that same object and not build another.
    CRecordingMenu* lazy = manager->GetMenu<CRecordingMenu>(10);
    ASSERT_NE(lazy, nullptr);
    EXPECT_EQ(lazy->Object().Parent(), &manager->Object());
    EXPECT_EQ(lazy->Manager(), manager);
    EXPECT_EQ(manager->GetMenu<CRecordingMenu>(10), lazy);
}

TEST_F(MenuRegistrationTest, EmptyEntriesDuplicatesAndWrongTemplatesAreReported)
{
    CLogCapture capture;
    AddSceneMenu(1, "First");
    // The list is now First, an empty entry and Twin, so the message about the empty entry names
    // index 1.
    manager->inGameMenus.push_back(nullptr);
    AddSceneMenu(1, "Twin");
    manager->menusPrefabs.push_back({"Menus/Plain", 12, false, {}});
    manager->menusPrefabs.push_back({"Menus/Missing", 13, false, {}});
    manager->popupPrefabs.push_back({"", 20, false, {}});
    // The template makes a recording menu that is not a popup, so it is refused in the popup list
    // and id 21 stays unknown.
    manager->popupPrefabs.push_back({"Menus/Eager", 21, false, {}});
    manager->Init();

    EXPECT_TRUE(capture.Contains("Polozka 1 v ingame menus menumanageru není vyplněná !"));
    EXPECT_TRUE(capture.Contains("Menu s id 1 je již v databázi"));
    EXPECT_TRUE(capture.Contains("Menu template Menus/Plain makes no menu"));
    EXPECT_TRUE(capture.Contains("Menu template Menus/Missing is not registered"));
    EXPECT_TRUE(capture.Contains("Polozka 0 v prefabs menumanageru není vyplněná !"));
    EXPECT_TRUE(capture.Contains("Menu s id 21 není popup!"));
    // Of two menus with the same id the one registered first is kept.
    EXPECT_EQ(manager->GetMenu<CRecordingMenu>(1)->Name(), "First");
    EXPECT_EQ(manager->GetMenu<CMenuBase>(12), nullptr);
    EXPECT_EQ(manager->GetPopupMenu(21), nullptr);

    // A second instantiation of a registered id is refused.
    capture.Clear();
    // The id in the entry decides: it is 1, which First holds, although the template's own
    // component carries 11.
    EXPECT_EQ(manager->InstantiateMenu({"Menus/Eager", 1, false, {}}), nullptr);
    EXPECT_TRUE(capture.Contains("Menu s id 1 je již v databázi"));
}
}  // namespace
}  // namespace PexoraTest
