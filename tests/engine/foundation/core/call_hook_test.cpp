#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/foundation/core/call_hook.h"

namespace
{
using VelmoEngine::CallHook;
using VelmoEngine::CallHookOr;

TEST(CallHookTest, AnUnsetHookDoesNothingAndASetOneGetsTheArguments)
{
    std::function<void(const std::string&, int)> hook;
    CallHook(hook, "unheard", 1);

    std::string heard;
    hook = [&heard](const std::string& text, int times)
    {
        for (int i = 0; i < times; ++i)
            heard += text;
    };
    CallHook(hook, "ab", 2);
    EXPECT_EQ(heard, "abab");
}

TEST(CallHookTest, AnUnsetHookAnswersTheFallback)
{
    std::function<int(int)> hook;
    EXPECT_EQ(CallHookOr(-1, hook, 5), -1);
    hook = [](int value) { return value * 2; };
    EXPECT_EQ(CallHookOr(-1, hook, 5), 10);

    // A set hook's own false is its answer, not the fallback.
    std::function<bool()> refuses = [] { return false; };
    EXPECT_FALSE(CallHookOr(true, refuses));
}
}  // namespace
