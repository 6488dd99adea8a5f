/*
 * Exercises the hand pool through its manager: a hand is spawned on a button, simulated time is
 * stepped, and the hand's turn, position and fade and the canvas's sorting order are read back.
 * The fixture registers a hand template under a name, and the manager's data refers to that name,
 * so registration comes before Init. World, canvas and manager are new for each test, but the
 * template registry is global, so the entry is taken out again afterwards.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/interface/ui_floating_hand.h"
#include "game/interface/ui_floating_hand_manager.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace PexoraTest
{
namespace
{
using Pexora::CUiFloatingHand;
using Pexora::EFloatingHandSpace;
using Pexora::EFloatingHandType;
using Pexora::SFloatingHandCommand;

// A canvas with a hand pool and buttons placed by their offset from the canvas's centre.
class UiFloatingHandTest : public testing::Test
{
protected:
    static constexpr int kCanvasOrder = 3;
    static constexpr const char* kHandTemplate = "Test/Hand";

    void SetUp() override
    {
        Platform::CObject& root = world.CreateObject("Canvas");
        root.AddComponent<Platform::CCanvas>()->SetSortOrder(kCanvasOrder);
        canvas = root.GetComponent<Platform::CCanvas>();
        manager = world.CreateObject("Hands", &root).AddComponent<Pexora::CUiFloatingHandManager>();
        // The function captures the fixture and builds in its world, so the entry must not outlive
        // the test; TearDown unregisters it.
        Platform::CTemplateRegistry::Register(
            kHandTemplate,
            [this](Platform::CObject& hand)
            {
                hand.AddComponent<Platform::CCanvasGroup>();
                CUiFloatingHand* component = hand.AddComponent<CUiFloatingHand>();
                component->content = &Platform::CRectTransform::Of(world.CreateObject("Image", &hand));
            });
        manager->data = {{EFloatingHandType::Point, kHandTemplate, 1}};
        manager->Init();
    }
    void TearDown() override { Platform::CTemplateRegistry::Unregister(kHandTemplate); }
    Platform::CRectTransform* Button(glm::vec2 offset)
    {
        Platform::CRectTransform& rect =
            Platform::CRectTransform::Of(world.CreateObject("Button", &canvas->Object()));
        rect.SetAnchoredPosition(offset);
        return &rect;
    }
    // Compares the angle alone, not its axis: a half turn about any axis counts, within a
    // thousandth of a radian.
    static bool IsTurned(const CUiFloatingHand& hand)
    {
        return std::abs(glm::angle(hand.Transform().LocalRotation()) - glm::pi<float>()) < 1e-3f;
    }
    void Seconds(double seconds)
    {
        // The half-frame margin keeps rounding in t from adding or losing a step: 0.5 gives five
        // steps (t from 0 to 0.4) and 0.1 gives one.
        for (double t = 0.0; t + 0.05 < seconds; t += 0.1)
            world.Step(0.1);
    }

    Platform::CWorld world;
    Platform::CCanvas* canvas = nullptr;
    Pexora::CUiFloatingHandManager* manager = nullptr;
};

TEST_F(UiFloatingHandTest, TurnsRoundForTargetsFarLeftOrHighOnTheCanvas)
{
    const glm::vec2 size = canvas->Size();
    struct SCase
    {
        const char* Name;
        glm::vec2 Offset;
        bool Turned;
    };
    // Offsets count from the canvas's centre, so 0.4 of the size is four fifths of the way to an
    // edge. The top and the left turn the hand; the bottom and the right do not.
    const SCase cases[] = {
        {"centre", {0.0f, 0.0f}, false},
        {"near the top", {0.0f, 0.4f * size.y}, true},
        {"near the bottom", {0.0f, -0.4f * size.y}, false},
        {"far left", {-0.4f * size.x, 0.0f}, true},
        {"far right", {0.4f * size.x, 0.0f}, false},
    };
    for (const SCase& c : cases)
    {
        CUiFloatingHand* hand = manager->Spawn(
            EFloatingHandType::Point, SFloatingHandCommand(EFloatingHandSpace::Screen, Button(c.Offset)));
        ASSERT_NE(hand, nullptr);
        // Read before any step, so Spawn itself has to settle the turn; the position is read after
        // a frame.
        EXPECT_EQ(IsTurned(*hand), c.Turned) << c.Name;
        world.Step(0.1);
        EXPECT_EQ(Platform::CRectTransform::Of(hand->Object()).AnchoredPosition(), c.Offset) << c.Name;
        manager->Release();
        // Half a second outlasts the fade-out, so the next case does not start on a hand that is
        // still fading.
        Seconds(0.5);
    }
}

TEST_F(UiFloatingHandTest, SortingOrderOverridesOnlyWhenGiven)
{
    manager->Spawn(EFloatingHandType::Point,
                   SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0})).SetSortingOrder(40));
    EXPECT_EQ(canvas->SortOrder(), 40);
    // There is no Release in between: the second Spawn has to put the canvas back to its own
    // order, 3, instead of keeping the 40 of the first command.
    manager->Spawn(EFloatingHandType::Point,
                   SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0})));
    EXPECT_EQ(canvas->SortOrder(), kCanvasOrder);
}

TEST_F(UiFloatingHandTest, AnInvisibleHandReturnsAtOnceAVisibleOneAfterItsFade)
{
    CUiFloatingHand* hand = manager->Spawn(EFloatingHandType::Point,
                                           SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0})));
    const Platform::CCanvasGroup& group = *hand->GetComponent<Platform::CCanvasGroup>();
    manager->Release();  // still at alpha 0
    EXPECT_EQ(manager->ActiveObjects().size(), 0u);
    EXPECT_EQ(manager->Spawn(EFloatingHandType::Point,
                             SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0}))),
              hand);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

    manager->Release();
    // A single step, to catch the hand partway through its fade-out.
    Seconds(0.1);
    EXPECT_GT(group.Alpha(), 0.0f) << "a visible hand fades out";
    EXPECT_EQ(manager->Spawn(EFloatingHandType::Point,
                             SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0}))),
              hand)
        << "the pool hands out the fading hand again";
    // A fade-out left running would pull alpha down again under a hand that is back in use.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f) << "its fade-out was cancelled, not finished later";

    manager->Release();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
}
}  // namespace
}  // namespace PexoraTest
