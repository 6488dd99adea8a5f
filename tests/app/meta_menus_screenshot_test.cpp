#include <memory>

#include "game/menus/collections/menu_collections.h"
#include "tests/app/menus_screenshot_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// Level 10 reaches the first boss and the treasure hunt.
void ReachLevel10(CGameController& game)
{
    game.PlayerDataManager()->Progress().SetLevel(10);
}

// The collections from the main panel's tab, on either of its tabs, and the treasure hunt over the world map:
// each drawn in many colours, unlike the bare arena, with its label's letters where its layout puts them.
TEST_F(MenusScreenshotTest, CollectionsAndTheTreasureHuntAreDrawnWithTheirLabels)
{
    const std::optional<Platform::SImage> arena = BareArena();
    ASSERT_TRUE(arena);

    // Each case presses its buttons once, in order, as each becomes pressable.
    const auto steps = [](std::vector<std::function<bool(CGameController&)>> actions)
    {
        auto next = std::make_shared<size_t>(0);
        return [actions = std::move(actions), next](CGameController& game)
        {
            if (*next < actions.size() && actions[*next](game))
                ++*next;
        };
    };
    const auto openCollections = [](CGameController& game)
    {
        ReachLevel10(game);
        return Press(game, EMenuId::MainPanel, "Row/Collections");
    };
    const SMenuShot cases[] = {
        {"collections, ants", {EMenuId::Collection, "Title"}, steps({openCollections})},
        {"collections, bosses",
         {EMenuId::Collection, "ActiveTabs/BossesTab/Text"},
         steps({openCollections, [](CGameController& game)
                { return Press(game, EMenuId::Collection, "InactiveTabs/BossesTab"); }})},
        {"treasure hunt",
         {EMenuId::TreasureHunt, "Title"},
         steps({[](CGameController& game)
                {
                    if (!game.MenuManager()->IsMenuActive(ToInt(EMenuId::World)))
                        return false;
                    ReachLevel10(game);
                    game.MenuManager()->OpenTreasureHunt();
                    return true;
                }})},
    };
    const std::string done = DataFolder("done", ETutorialState::Done);
    ExpectEachDrawn(*arena, cases, done);
}
}  // namespace
}  // namespace PexoraTest
