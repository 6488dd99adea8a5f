/*
 * Checks the helper that shows or hides a group of animated elements and calls back once none of
 * them is active. Fake elements write their calls to the shared log and stay active up to a chosen
 * frame, so a test decides when the wait ends. The caller owns the routine handle and passes it to
 * each call, which is how a later call can replace or stop an earlier wait.
 */
#include "engine/presentation/menus/menu_animator.h"

#include <gtest/gtest.h>

#include "tests/engine/presentation/menus/menu_test_support.h"

namespace PexoraTest
{
namespace
{
using VelmoEngine::CMenuAnimator;
using Calls = std::vector<std::string>;

// Animates until a set frame; writes "<name>:Show <anim> <time>", ":Hide <anim>" and ":Stop".
class CFakeElement final : public CMenuAnimator::IAnimatedElement
{
public:
    CFakeElement(std::string name, const Platform::CWorld& world, SCallLog& log)
        : m_name(std::move(name)), m_world(world), m_log(log)
    {
    }

    // An absolute frame count of the world clock, not a duration. At 0 the element is never
    // active, as no unsigned count is below it.
    uint64_t activeUntilFrame = 0;

    bool IsActive() const override { return m_world.Clock().FrameCount() < activeUntilFrame; }
    void Show(Platform::CComponent&, const std::string& anim, std::optional<float> time) override
    {
        // std::to_string prints six decimals, so 0.5 is logged as 0.500000; a missing time is
        // logged as a dash.
        m_log.Add(m_name + ":Show " + anim + " " + (time ? std::to_string(*time) : std::string("-")));
    }
    void Hide(Platform::CComponent&, const std::string& anim) override
    {
        m_log.Add(m_name + ":Hide " + anim);
    }
    void Stop() override
    {
        activeUntilFrame = 0;
        m_log.Add(m_name + ":Stop");
    }

private:
    std::string m_name;
    const Platform::CWorld& m_world;
    SCallLog& m_log;
};

class MenuAnimatorTest : public MenuFixture
{
protected:
    MenuAnimatorTest() : host(*world.CreateObject("Host").AddComponent<Platform::CComponent>()) {}

    void Play(bool positive, const std::string& onEnd, std::optional<float> time = std::nullopt)
    {
        // onEnd is captured by copy because the callback may run frames later, when the argument
        // is gone.
        CMenuAnimator::PlayAnim(
            routine, host, [this] { log.Add("start"); }, [this, onEnd] { log.Add(onEnd); }, elements,
            positive, "Pop", time);
    }

    Platform::CComponent& host;
    Platform::CRoutineHandle routine;
    // The elements list below keeps plain pointers to these two members, so they are declared
    // before it.
    CFakeElement first{"First", world, log};
    CFakeElement second{"Second", world, log};
    CMenuAnimator::Elements elements{&first, &second};
};

TEST_F(MenuAnimatorTest, ShowsEveryElementAndCallsBackOnceNoneIsActive)
{
    // The slower element decides: first is done at frame 2, but second lasts until frame 4, so
    // three steps are not enough and the fourth brings the callback.
    first.activeUntilFrame = 2;
    second.activeUntilFrame = 4;
    Play(true, "end", 0.5f);
    EXPECT_EQ(log.Calls, (Calls{"start", "First:Show Pop 0.500000", "Second:Show Pop 0.500000"}));
    EXPECT_TRUE(CMenuAnimator::IsAnimPlaying(elements));

    Step(3);
    EXPECT_FALSE(log.Has("end"));
    Step();
    EXPECT_EQ(log.Calls.back(), "end");
    EXPECT_FALSE(CMenuAnimator::IsAnimPlaying(elements));
}

TEST_F(MenuAnimatorTest, HidingWithNothingAnimatingEndsAtOnce)
{
    Play(false, "end");
    EXPECT_EQ(log.Calls, (Calls{"start", "First:Hide Pop", "Second:Hide Pop", "end"}));

    log.Clear();
    // An empty start callback and an empty element list are both accepted, and the end still comes
    // within the call.
    CMenuAnimator::PlayAnim(
        routine, host, {}, [this] { log.Add("empty end"); }, {}, true, "Pop");
    EXPECT_EQ(log.Calls, (Calls{"empty end"}));
}

TEST_F(MenuAnimatorTest, ANewAnimationReplacesTheWaitingOne)
{
    first.activeUntilFrame = 3;
    Play(true, "older end");
    Step();
    Play(false, "newer end");
    // These steps go past frame 3, where the older wait would also have ended, so its callback
    // would be in the log had it survived.
    Step(3);
    EXPECT_FALSE(log.Has("older end"));
    EXPECT_EQ(std::count(log.Calls.begin(), log.Calls.end(), "newer end"), 1);
}

TEST_F(MenuAnimatorTest, StopEndsTheElementsAndTheWaitWithoutTheCallback)
{
    first.activeUntilFrame = 5;
    Play(true, "end");
    CMenuAnimator::StopAnim(routine, host, elements);
    EXPECT_EQ(log.Calls.back(), "Second:Stop");
    EXPECT_FALSE(routine.Valid());
    // Stop has already made the elements inactive, so a wait still running would call back in the
    // first of these steps.
    Step(6);
    EXPECT_FALSE(log.Has("end"));
}
}  // namespace
}  // namespace PexoraTest
