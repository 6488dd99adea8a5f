/*
 * Drives a menu manager's popup queue and checks the order in which popups appear. The fixture
 * registers one template per priority and lists it as a prefab; a test may still alter that list
 * until it calls Init, after which popups can be looked up by id. Popups and manager callbacks
 * write into one shared log, and the opening order is read back from it. The first popup opens at
 * once, later ones wait sorted by priority, and each close lets the next one in. The last tests
 * mix popups with ordinary menus to show that the two do not hold each other up.
 */
#include <gtest/gtest.h>

#include "engine/presentation/menus/menu_manager_base.h"
#include "engine/presentation/menus/popup_priority_comparer.h"
#include "platform/object/templates.h"
#include "tests/common/log_capture.h"
#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
using VelmoEngine::EMenuState;
using Calls = std::vector<std::string>;

// Popup templates "Popups/<priority>" with the priority as their id.
class PopupQueueTest : public MenuFixture
{
protected:
    void SetUp() override
    {
        for (int priority : {0, 1, 3, 5})
        {
            // The callback fills in a popup object made from the template. It captures the fixture
            // itself, while the registry is reached through static calls and is not part of the
            // fixture, so TearDown has to unregister each path again.
            Platform::CTemplateRegistry::Register(Path(priority),
                                                  [this, priority](Platform::CObject& object)
                                                  {
                                                      auto* popup = object.AddComponent<CRecordingPopup>();
                                                      popup->id = priority;
                                                      popup->priority = priority;
                                                      popup->log = &log;
                                                  });
            // Here the id equals the priority, so a call such as OpenPopup(5) also names the
            // priority being queued.
            manager->popupPrefabs.push_back({Path(priority), priority, false, {}});
        }
        manager->OnFirstPopupsOpen.AddListener(
            VelmoEngine::CAction<>::Keyed(this, [this] { log.Add("manager:FirstPopupsOpen"); }));
        manager->OnAllPopupsClosed.AddListener(
            VelmoEngine::CAction<>::Keyed(this, [this] { log.Add("manager:AllPopupsClosed"); }));
    }
    void TearDown() override
    {
        for (int priority : {0, 1, 3, 5})
            Platform::CTemplateRegistry::Unregister(Path(priority));
    }
    static std::string Path(int priority) { return "Popups/" + std::to_string(priority); }

    // The popups whose opening started, in order.
    Calls Shown() const
    {
        // Keeps the text before the colon of each start entry: "5:MenuOpenStart" becomes "5".
        // Manager entries have other endings and drop out.
        Calls shown;
        for (const std::string& call : log.Calls)
            if (call.ends_with(":MenuOpenStart"))
                shown.push_back(call.substr(0, call.find(':')));
        return shown;
    }
    // The cast is unchecked and relies on the templates above adding a CRecordingPopup. An id that
    // was not registered gives null, so call this after Init.
    CRecordingPopup* Popup(int id) { return static_cast<CRecordingPopup*>(manager->GetPopupMenu(id)); }
};

TEST_F(PopupQueueTest, HigherPrioritiesShowFirstOneAtATime)
{
    manager->Init();
    // Popup 0 has the lowest priority but opens at once because nothing else is shown. The other
    // three arrive as 1, 5, 3 and wait, so sorting applies to them alone.
    manager->OpenPopup(0);
    manager->OpenPopup(1);
    manager->OpenPopup(5);
    manager->OpenPopup(3);
    EXPECT_TRUE(manager->IsPopupActive());
    EXPECT_EQ(Shown(), (Calls{"0"}));
    EXPECT_EQ(manager->CurrentProcessingPopup()->Popup, Popup(0));

    // The four closes remove 0, 5, 3 and 1 in turn, each of the first three letting the next popup
    // open. The fifth finds nothing to close and returns false.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(manager->CloseCurrentPopup());
    EXPECT_FALSE(manager->CloseCurrentPopup());
    EXPECT_EQ(Shown(), (Calls{"0", "5", "3", "1"}));
    EXPECT_FALSE(manager->IsPopupActive());
    EXPECT_EQ(log.Calls.front(), "manager:FirstPopupsOpen");
    EXPECT_EQ(log.Calls.back(), "manager:AllPopupsClosed");
    // Going from one popup to the next must not count as all being closed, so the event is
    // expected once, after the last one.
    EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "manager:AllPopupsClosed"), 1);
}

TEST_F(PopupQueueTest, ComparerIsAStrictOrderSoEqualPrioritiesKeepTheirArrival)
{
    manager->Init();
    const VelmoEngine::CPopupPriorityComparer comparer;
    const VelmoEngine::SQueuedPopup low{std::nullopt, Popup(1)};
    // Differs from low in its optional first value alone, which must not affect the order: neither
    // entry may come before the other.
    const VelmoEngine::SQueuedPopup lowAgain{2, Popup(1)};
    const VelmoEngine::SQueuedPopup high{std::nullopt, Popup(5)};
    EXPECT_FALSE(comparer(low, low));
    EXPECT_FALSE(comparer(low, lowAgain));
    EXPECT_FALSE(comparer(lowAgain, low));
    EXPECT_TRUE(comparer(high, low));
    EXPECT_FALSE(comparer(low, high));
    EXPECT_EQ(lowAgain.ToString(), "2 1");
    EXPECT_EQ(low.ToString(), " 1");

    // Two entries of equal priority come out in the order they were queued.
    Popup(3)->priority = 1;
    // Popup 0 occupies the screen so that 1 and 3, now both of priority 1, have to wait together.
    // One close then shows 1, the earlier arrival, while 3 stays queued.
    manager->OpenPopup(0);
    manager->OpenPopup(1, 7);
    manager->OpenPopup(3);
    ASSERT_EQ(manager->QueuedPopups().size(), 2u);
    manager->CloseCurrentPopup();
    EXPECT_EQ(Shown(), (Calls{"0", "1"}));
}

TEST_F(PopupQueueTest, PopupsThatRefuseArePassedOver)
{
    manager->Init();
    Popup(5)->canOpen = false;
    manager->OpenPopup(0);
    manager->OpenPopup(5);
    manager->OpenPopup(3);
    // The close reaches 5 first, which refuses and is dropped instead of being queued again, and
    // the same call goes on to 3. That is why the queue ends up empty.
    manager->CloseCurrentPopup();
    EXPECT_EQ(Shown(), (Calls{"0", "3"}));
    EXPECT_TRUE(manager->QueuedPopups().empty());
}

TEST_F(PopupQueueTest, UnknownAndDuplicatePopupIdsAreReported)
{
    CLogCapture capture;
    // The new entry points at template 1 but carries id 0, so the list holds the ids 0, 0, 1, 3, 5
    // when Init walks through it.
    manager->popupPrefabs.insert(manager->popupPrefabs.begin() + 1, {Path(1), 0, false, {}});
    manager->Init();
    // The duplicate of id 0 ends the registration: the entries after it are not registered.
    EXPECT_TRUE(capture.Contains("Menu s id 0 je již v databázi"));
    EXPECT_NE(manager->GetPopupMenu(0), nullptr);
    EXPECT_EQ(manager->GetPopupMenu(1), nullptr);

    manager->OpenPopup(77);
    EXPECT_TRUE(capture.Contains("Popup s id 77 nebyl nalezen v databázi"));
    EXPECT_FALSE(manager->IsPopupActive());
}

TEST_F(PopupQueueTest, AShownPopupBlocksTheBackKeyAndCountsAsOpen)
{
    AddSceneMenu(10, "Menu");
    manager->Init();
    Open(10);
    manager->OpenPopup(0);
    EXPECT_EQ(Popup(0)->MenuState(), EMenuState::Opened);
    EXPECT_EQ(manager->OpenedMenus().size(), 2u);
    // The popup sits on top of menu 10, so the back key is refused. Once the popup is closed, the
    // same call acts on the menu.
    EXPECT_FALSE(manager->TryEscapeCurrentMenu());

    manager->CloseCurrentPopup();
    EXPECT_EQ(manager->OpenedMenus().size(), 1u);
    EXPECT_TRUE(manager->TryEscapeCurrentMenu());
}

TEST_F(PopupQueueTest, APopupThatOpensWhileAMenuAnimatesLeavesTheMenusActionRunning)
{
    // Menu 10 needs three steps to open, so the request for menu 11 stays queued behind it while
    // the popup comes and goes.
    CRecordingMenu* animated = AddSceneMenu(10, "Animated", 3);
    CRecordingMenu* waiting = AddSceneMenu(11, "Waiting");
    manager->Init();
    Open(10);
    Open(11);

    manager->OpenPopup(0);
    EXPECT_EQ(Popup(0)->MenuState(), EMenuState::Opened);
    ASSERT_NE(manager->CurrentProcessingMenu(), nullptr);
    EXPECT_EQ(manager->CurrentProcessingMenu()->MenuId, 10);
    EXPECT_EQ(waiting->MenuState(), EMenuState::Closed);

    // Closing the popup must neither finish nor drop the menu's running action. Menu 10 is still
    // being processed until the three steps are done, and then 11 opens.
    manager->CloseCurrentPopup();
    EXPECT_EQ(manager->CurrentProcessingMenu()->MenuId, 10);
    Step(3);
    EXPECT_EQ(animated->MenuState(), EMenuState::Opened);
    EXPECT_EQ(waiting->MenuState(), EMenuState::Opened);
}
}  // namespace
}  // namespace PexoraTest
