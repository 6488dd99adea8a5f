/*
 * Checks that a scripted source also hands out the raw events behind its current frame. Calls only
 * queue events; Update feeds them to the frame and makes them the Events list, replacing the
 * previous one, so an update with nothing queued leaves it empty.
 */
#include "platform/input/scripted_input_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Platform::EInputEventType;

// Keeps only the kinds, so the comparisons cover kind and order but not positions.
std::vector<EInputEventType> Types(const std::vector<Platform::SInputEvent>& events)
{
    std::vector<EInputEventType> types;
    for (const Platform::SInputEvent& event : events)
        types.push_back(event.Type);
    return types;
}

// The interface reads the raw reports that the game's frame was made from.
TEST(ScriptedInputSourceTest, EventsAreTheLastUpdatesReportsInOrder)
{
    Platform::CScriptedInputSource source;
    source.MovePointer({10.0f, 20.0f});
    source.PressButton(0, {10.0f, 20.0f});
    EXPECT_TRUE(source.Events().empty()) << "nothing before the update";

    source.Update();
    EXPECT_EQ(Types(source.Events()),
              (std::vector{EInputEventType::PointerMove, EInputEventType::PointerDown}));
    EXPECT_TRUE(source.Frame().GetMouseButtonDown(0));

    source.ReleaseButton(0, {10.0f, 20.0f});
    source.Update();
    EXPECT_EQ(Types(source.Events()), std::vector{EInputEventType::PointerUp});

    source.Update();
    EXPECT_TRUE(source.Events().empty());
}
}  // namespace
