/*
 * Checks that the button component puts a single listener on the clickable beside it and runs its
 * actions in the order they were added. Clicks that arrive during a run are dropped, and a
 * destroyed button no longer listens.
 */
#include "game/interface/buttons/on_click_action_button.h"

#include <gtest/gtest.h>

#include "platform/object/world.h"
#include "platform/ui/clickable.h"

namespace
{
using namespace Pexora;

class OnClickActionButtonTest : public ::testing::Test
{
protected:
    OnClickActionButtonTest()
    {
        Platform::CObject& object = world.CreateObject("Button");
        // Both components share one object; the button finds the clickable there, since nobody
        // hands it over.
        clickable = object.AddComponent<Platform::CClickable>();
        button = object.AddComponent<COnClickActionButton>();
    }
    void Click() { clickable->OnClick().Invoke(); }

    Platform::CWorld world;
    Platform::CClickable* clickable = nullptr;
    COnClickActionButton* button = nullptr;
};

TEST_F(OnClickActionButtonTest, EveryActionRunsOncePerClickInTheOrderAdded)
{
    std::vector<int> calls;
    button->AddAction([&] { calls.push_back(1); });
    button->AddAction([&] { calls.push_back(2); });
    EXPECT_EQ(button->Button(), clickable);
    Click();
    Click();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(clickable->OnClick().ListenerCount(), 1u) << "one listener however many actions";
}

TEST_F(OnClickActionButtonTest, AClickWhileTheActionsRunIsIgnored)
{
    int calls = 0;
    button->AddAction(
        [&]
        {
            ++calls;
            // Without the guard this nested click would start the action again, and again from
            // within, without end.
            Click();
        });
    Click();
    EXPECT_EQ(calls, 1);
    Click();
    EXPECT_EQ(calls, 2) << "the next click after the actions ended counts again";
}

TEST_F(OnClickActionButtonTest, StopsListeningWhenDestroyed)
{
    int calls = 0;
    button->AddAction([&] { ++calls; });
    world.Destroy(button);
    // One step lets the destruction take effect before the listeners are counted.
    world.Step(0.1);
    EXPECT_EQ(clickable->OnClick().ListenerCount(), 0u);
    Click();
    EXPECT_EQ(calls, 0);
}
}  // namespace
