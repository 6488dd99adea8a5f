/*
 * Checks a component that switches the image on its object between several sprites, along with an
 * optional tint and material for each index. Tests configure it first, call Init() to have the
 * lists checked, then switch with SetImage() and read the result from the image itself. Visibility
 * works through the image's colour, so it shares that colour with the tints.
 */
#include "engine/presentation/widgets/multi_image_base.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui_render/placeholder_sprites.h"
#include "tests/common/log_capture.h"
#include "tests/platform/ui/ui_harness.h"

namespace
{
using Platform::EPlaceholderSprite;
using Platform::SpriteId;
using VelmoEngine::CMultiImageBase;
using VelmoEngine::EDimensions;

const uint32_t kPanel = SpriteId(EPlaceholderSprite::Panel);  // 64 x 64 px
const uint32_t kCoin = SpriteId(EPlaceholderSprite::Coin);    // 128 x 128 px
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 0.5f};

class MultiImageBaseTest : public ::testing::Test
{
protected:
    // Each call makes a new object and points image at it, so later checks concern the latest one.
    // Init() is left to the caller, who may still add settings.
    CMultiImageBase& Make(bool tints)
    {
        image = &harness.MakeElement<Platform::CImage>("Badge", canvas.Object(), {300.0f, 50.0f});
        auto* multi = image->Object().AddComponent<CMultiImageBase>();
        multi->SetSprites({kPanel, kCoin});
        if (tints)
            multi->SetTints(true, {kRed, kGreen});
        return *multi;
    }

    PexoraTest::CUiHarness harness;
    Platform::CCanvas& canvas = harness.MakeCanvas();
    Platform::CImage* image = nullptr;
};

TEST_F(MultiImageBaseTest, SwitchesSpriteAndTintByIndex)
{
    CMultiImageBase& multi = Make(true);
    ASSERT_TRUE(multi.Init());
    EXPECT_EQ(multi.Size(), 2);

    multi.SetImage(1);
    EXPECT_EQ(multi.ActiveIndex(), 1);
    EXPECT_EQ(image->Sprite(), kCoin);
    EXPECT_EQ(image->Color(), kGreen);
    multi.SetImage(0);
    EXPECT_EQ(image->Sprite(), kPanel);
    EXPECT_EQ(image->Color(), kRed);
}

// Materials go by the same index as the sprites: plain with the panel, gold with the coin.
TEST_F(MultiImageBaseTest, SwitchesTheMaterialOfTheIndexAndWritesOnlyChanges)
{
    const auto plain = std::make_shared<const Platform::CUiMaterial>("Plain");
    const auto gold =
        std::make_shared<const Platform::CUiMaterial>("Gold", glm::vec4(1.0f, 0.8f, 0.2f, 1.0f));
    CMultiImageBase& multi = Make(false);
    multi.SetMaterials(true, {plain, gold});
    ASSERT_TRUE(multi.Init());

    multi.SetImage(1);
    EXPECT_EQ(image->Material(), gold);
    multi.SetImage(0);
    EXPECT_EQ(image->Material(), plain);

    // Someone else swapped the material: the wrapper's cache still says plain, so it is not written.
    image->SetMaterial(gold);
    multi.SetImage(0);
    EXPECT_EQ(image->Material(), gold);
}

TEST_F(MultiImageBaseTest, VisibilityMakesTheImageTransparentOrShowsTheTintOfTheIndex)
{
    for (const bool tints : {false, true})
    {
        CMultiImageBase& multi = Make(tints);
        multi.Init();
        multi.SetImage(1);

        multi.SetVisible(false);
        EXPECT_EQ(image->Color(), glm::vec4(0.0f)) << "tints " << tints;
        // Switching while hidden changes the sprite but not the colour. Showing it again must use
        // index 0, red, and not the green of the index that was hidden. Without tints, visible
        // means white.
        multi.SetImage(0);
        EXPECT_EQ(image->Color(), glm::vec4(0.0f)) << "a hidden image keeps hidden across switches";
        EXPECT_EQ(image->Sprite(), kPanel);

        multi.SetVisible(true);
        EXPECT_EQ(image->Color(), tints ? kRed : glm::vec4(1.0f)) << "tints " << tints;
    }
}

// The image starts at 300 x 50 and the coin is 128 x 128, so Width gives 128 x 50: the side that
// was not chosen keeps its size.
TEST_F(MultiImageBaseTest, NativeSizeSetsTheChosenSides)
{
    struct SCase
    {
        EDimensions Dimensions;
        glm::vec2 Size;
    };
    const SCase cases[] = {
        {EDimensions::Width, {128.0f, 50.0f}},
        {EDimensions::Height, {300.0f, 128.0f}},
        {EDimensions::All, {128.0f, 128.0f}},
    };
    for (const SCase& c : cases)
    {
        CMultiImageBase& multi = Make(false);
        multi.SetNativeSizeOnSwitch(true, c.Dimensions);
        multi.Init();
        multi.SetImage(1);
        EXPECT_EQ(image->RectTransform()->Size(), c.Size) << static_cast<int>(c.Dimensions);
    }
}

// Two sprites with a single tint or material make Init() return false.
TEST_F(MultiImageBaseTest, DesignerMistakesAreLoggedAndChangeNothing)
{
    PexoraTest::CLogCapture log;
    CMultiImageBase& mismatched = Make(false);
    mismatched.SetTints(true, {kRed});
    EXPECT_FALSE(mismatched.Init());
    EXPECT_TRUE(log.Contains("There must be one color for each sprite"));
    // The tint list is still too short here, so Init() must report the materials even when the
    // tints are wrong as well.
    mismatched.SetMaterials(true, {nullptr});
    EXPECT_FALSE(mismatched.Init());
    EXPECT_TRUE(log.Contains("There must be one material for each sprite"));

    CMultiImageBase& multi = Make(false);
    multi.Init();
    multi.SetImage(1);
    multi.SetImage(7);
    EXPECT_EQ(multi.ActiveIndex(), 1);
    EXPECT_EQ(image->Sprite(), kCoin);
    EXPECT_TRUE(log.Contains("has no sprite 7"));

    // Init() is not called on this one: SetImage() itself has to notice that the object has no
    // image.
    auto* bare = harness.world.CreateObject("NoImage").AddComponent<CMultiImageBase>();
    bare->SetSprites({kPanel});
    bare->SetImage(0);
    EXPECT_TRUE(log.Contains("Missing component: Image"));
}
}  // namespace
