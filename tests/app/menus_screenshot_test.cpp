#include "tests/app/menus_screenshot_rig.h"

namespace
{
using namespace PexoraTest;

// The world menu and the main panel over the world map, then the daily challenges tab: each drawn in many
// colours, unlike the arena of a new player, with its label's letters inside the rectangle its layout
// gives it.
TEST_F(MenusScreenshotTest, EachMenuIsDrawnWithItsLabelWhereItsLayoutPutsIt)
{
    SPixelRect none;
    // The bare arena: its own menu switched off, so no label of it stands where a checked one lies.
    const std::optional<Platform::SImage> arena = Shot(
        "arena", (scratch.Path() / "data-arena").string(),
        [](CGameController& game) { game.MenuManager()->Object().SetActive(false); }, {}, none);
    ASSERT_TRUE(arena);

    const struct
    {
        const char* Name;
        SLabel Label;
        std::function<void(CGameController&)> Act;
    } cases[] = {
        {"world", {EMenuId::World, "Play/Label"}, {}},
        {"main panel", {EMenuId::MainPanel, "Row/Battle/Label"}, {}},
        {"daily challenges",
         {EMenuId::DailyChallenge, "Title"},
         [](CGameController& game)
         {
             if (game.MenuManager()->IsMenuActive(ToInt(EMenuId::MainPanel)))
                 game.MenuManager()->OpenDailyChallenges();
         }},
    };
    // Past the tutorial the game opens on the world map.
    const std::string done = DataFolder("done", ETutorialState::Done);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SPixelRect label;
        const std::optional<Platform::SImage> image = Shot(c.Name, done, c.Act, c.Label, label);
        ASSERT_TRUE(image);
        EXPECT_GE(PexoraTest::CountColours(*image, kSceneColours), kSceneColours);
        EXPECT_GT(DifferentShare(*arena, *image), kDifferentShare);
        ASSERT_GT(label.Max.x - label.Min.x, 0);
        EXPECT_GE(LetterPixels(*image, label), kLetterPixels) << "the label's letters are in its rectangle";
        EXPECT_LT(LetterPixels(*arena, label), kLetterPixels) << "and not there without the menu";
    }
}
}  // namespace
