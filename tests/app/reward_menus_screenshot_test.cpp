#include "game/menus/daily_rewards/menu_daily_rewards.h"
#include "game/model/economy/offline_earnings.h"
#include "tests/app/menus_screenshot_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// Raises the player to a menu's level and opens it the way the game offers it, once the world map and
// its main panel are up.
std::function<void(CGameController&)> OnceOnTheWorldMap(int level, std::function<void(CMenuManager&)> open)
{
    return [level, open = std::move(open), opened = false](CGameController& game) mutable
    {
        CMenuManager& menus = *game.MenuManager();
        if (opened || !menus.IsMenuActive(ToInt(EMenuId::MainPanel)) || menus.IsOtherMenuProcessing())
            return;
        game.PlayerDataManager()->Progress().SetLevel(level);
        open(menus);
        opened = true;
    };
}

// The shop and upgrades tabs from the main panel, the daily rewards as the world map's popup and the
// offline earnings as their tray icon opens them: each drawn in many colours over the world map, with the
// letters of its title (for the popups, whose titles stand over the arena's brown wall, of a label below)
// inside the rectangle its layout gives them.
TEST_F(MenusScreenshotTest, EachRewardMenuIsDrawnWithItsLabelWhereItsLayoutPutsIt)
{
    const std::optional<Platform::SImage> arena = BareArena();
    ASSERT_TRUE(arena);

    const SMenuShot cases[] = {
        {"shop", {EMenuId::Shop, "Title"}, OnceOnTheWorldMap(7, [](CMenuManager& m) { m.OpenShopMenu(); })},
        {"upgrades",
         {EMenuId::Upgrade, "Title"},
         OnceOnTheWorldMap(1, [](CMenuManager& m) { m.OpenUpgrade(); })},
        {"daily rewards",
         {EMenuId::DailyRewards, "Panel/Buttons/Claim/Label"},
         OnceOnTheWorldMap(CMenuDailyRewards::UnlockLevel, [](CMenuManager& m) { m.OpenDailyRewards(); })},
        {"offline earnings",
         {EMenuId::OfflineEarnings, "Content/Reward/Amount"},
         OnceOnTheWorldMap(COfflineEarnings::OpenLevel, [](CMenuManager& m) { m.OpenOfflineEarnings(); })},
    };
    const std::string done = DataFolder("done", ETutorialState::Done);
    ExpectEachDrawn(*arena, cases, done);
}
}  // namespace
}  // namespace PexoraTest
