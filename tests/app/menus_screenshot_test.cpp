#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/app/menus_screenshot_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// The world menu and the main panel over the world map, then the daily challenges tab: each drawn in many
// colours, unlike the arena of a new player, with its label's letters inside the rectangle its layout
// gives it.
TEST_F(MenusScreenshotTest, EachMenuIsDrawnWithItsLabelWhereItsLayoutPutsIt)
{
    const std::optional<Platform::SImage> arena = BareArena();
    ASSERT_TRUE(arena);

    const SMenuShot cases[] = {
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
    ExpectEachDrawn(*arena, cases, done);
}
}  // namespace
}  // namespace PexoraTest
