#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/interface/ui_floating_hand.h"
#include "game/interface/ui_floating_hand_manager.h"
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

    void SetUp() override
    {
        Platform::CObject& root = world.CreateObject("Canvas");
        root.AddComponent<Platform::CCanvas>()->SetSortOrder(kCanvasOrder);
        canvas = root.GetComponent<Platform::CCanvas>();
        manager = world.CreateObject("Hands", &root).AddComponent<Pexora::CUiFloatingHandManager>();
        manager->handTemplate = [this](Platform::CObject& parent)
        {
            Platform::CObject& hand = world.CreateObject("Hand", &parent);
            hand.AddComponent<Platform::CCanvasGroup>();
            CUiFloatingHand* component = hand.AddComponent<CUiFloatingHand>();
            component->content = &Platform::CRectTransform::Of(world.CreateObject("Image", &hand));
            return component;
        };
        manager->Init();
    }
    Platform::CRectTransform* Button(glm::vec2 offset)
    {
        Platform::CRectTransform& rect =
            Platform::CRectTransform::Of(world.CreateObject("Button", &canvas->Object()));
        rect.SetAnchoredPosition(offset);
        return &rect;
    }
    static bool IsTurned(const CUiFloatingHand& hand)
    {
        return std::abs(glm::angle(hand.Transform().LocalRotation()) - glm::pi<float>()) < 1e-3f;
    }
    void Seconds(double seconds)
    {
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
        EXPECT_EQ(IsTurned(*hand), c.Turned) << c.Name;
        world.Step(0.1);
        EXPECT_EQ(Platform::CRectTransform::Of(hand->Object()).AnchoredPosition(), c.Offset) << c.Name;
        manager->Release();
        Seconds(0.5);
    }
}

TEST_F(UiFloatingHandTest, SortingOrderOverridesOnlyWhenGiven)
{
    manager->Spawn(EFloatingHandType::Point,
                   SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0})).SetSortingOrder(40));
    EXPECT_EQ(canvas->SortOrder(), 40);
    manager->Spawn(EFloatingHandType::Point,
                   SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0})));
    EXPECT_EQ(canvas->SortOrder(), kCanvasOrder);
}

TEST_F(UiFloatingHandTest, AnInvisibleHandReturnsAtOnceAVisibleOneAfterItsFade)
{
    CUiFloatingHand* hand = manager->Spawn(EFloatingHandType::Point,
                                           SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0})));
    manager->Release();  // still at alpha 0
    EXPECT_EQ(manager->ActiveHands().size(), 0u);
    EXPECT_EQ(manager->Spawn(EFloatingHandType::Point,
                             SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0}))),
              hand);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(hand->GetComponent<Platform::CCanvasGroup>()->Alpha(), 1.0f);
    manager->Release();
    CUiFloatingHand* other = manager->Spawn(EFloatingHandType::Point,
                                            SFloatingHandCommand(EFloatingHandSpace::Screen, Button({0, 0})));
    EXPECT_NE(other, hand) << "a fading hand is not handed out again";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(hand->GetComponent<Platform::CCanvasGroup>()->Alpha(), 0.0f);
}
}  // namespace
}  // namespace PexoraTest
