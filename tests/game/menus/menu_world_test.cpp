/*
 * Opens the world menu at a chosen player level and checks what the player then reads off it: the
 * strip of ten level nodes, the arena name tag and the label on the play button. Each test sets
 * the level in the player data before the menu opens, then compares the result with literal values
 * or with sums of the strip's own measures. The table-driven tests run all their cases in one
 * fixture, so each pass closes the menus and steps the world before the next level is set.
 */
#include "game/menus/world/menu_world.h"

#include "game/menus/world/menu_world_level_progression.h"
#include "game/menus/world/menu_world_name_tag.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class MenuWorldTest : public MenusTest
{
protected:
    CMenuWorld& OpenAtLevel(int level)
    {
        // The level goes in before the menu opens, so the checks see a menu built for it and not
        // one that was updated while open.
        data.Progress().SetLevel(level);
        menus->OpenWorld(true);
        Steps();
        CMenuWorld* menu = Menu<CMenuWorld>(EMenuId::World);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    CMenuWorldLevelProgression& Strip(CMenuWorld& menu)
    {
        return *menu.Object().GetComponentInChildren<CMenuWorldLevelProgression>(true);
    }
};

// Blocks are 1-10, 11-20, ...: the last level of a block is its last node, the next starts a new strip.
TEST_F(MenuWorldTest, TheStripShowsThePlayersBlockOfTenWithTheBarToTheActiveNode)
{
    const struct
    {
        int Level;
        int First;
        int ActiveIndex;
        ELevelType ActiveType;
    } cases[] = {
        {1, 1, 0, ELevelType::Active},   {9, 1, 8, ELevelType::Active}, {10, 1, 9, ELevelType::Boss},
        {11, 11, 0, ELevelType::Active}, {20, 11, 9, ELevelType::Boss},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.Level));
        CMenuWorldLevelProgression& strip = Strip(OpenAtLevel(c.Level));
        EXPECT_EQ(strip.GetLowestVisibleLevel(), c.First);
        EXPECT_EQ(strip.GetActiveLevelIndex(), c.ActiveIndex);
        ASSERT_EQ(strip.Nodes().size(), 10u);
        // Node k carries the block's first level plus k: in the block that starts at 11, node 9
        // shows level 20.
        for (size_t k = 0; k < strip.Nodes().size(); ++k)
            EXPECT_EQ(strip.Nodes()[k]->ActiveLevel(), c.First + static_cast<int>(k));
        const CMenuWorldLevelProgressionLevelNode& active =
            *strip.Nodes()[static_cast<size_t>(c.ActiveIndex)];
        EXPECT_EQ(active.LevelType(), c.ActiveType);
        // At index 0 the first node is the active one itself, so there is no finished node before
        // it to check.
        if (c.ActiveIndex > 0)
        {
            EXPECT_EQ(strip.Nodes().front()->LevelType(), ELevelType::Done);
        }
        EXPECT_EQ(strip.Nodes().back()->LevelType(), ELevelType::Boss) << "every tenth level is a boss";

        const float left = strip.layoutGroup->Padding().Left;
        const float bar = Platform::CRectTransform::Of(*strip.progressBar.GameObject()).Size().x;
        // The bar ends at the centre of the active node, measured from the strip's left edge.
        // Level 9 has index 8, which gives eight node steps, the centre offset and the left
        // padding; level 11 has index 0, so just the last two remain.
        EXPECT_FLOAT_EQ(
            bar, strip.OneLength() * static_cast<float>(c.ActiveIndex) + strip.NodeCentreOffset() + left);
        EXPECT_EQ(strip.greenArrowRectTransform->Object().Parent(), &active.Object());
        menus->CloseAllMenus();
        Steps();
    }
}

TEST_F(MenuWorldTest, TheStripSpreadsItsNodesOverItsWidth)
{
    CMenuWorldLevelProgression& strip = Strip(OpenAtLevel(3));
    const float width = Platform::CRectTransform::Of(strip.layoutGroup->Object()).Size().x;
    const float node = strip.Nodes().front()->RectTransform().Size().x;
    const Platform::SPadding& padding = strip.layoutGroup->Padding();
    EXPECT_GT(strip.OneLength(), node);
    // One step runs from a node's edge to the same edge of the next node, so it is a node's width
    // plus one gap.
    EXPECT_FLOAT_EQ(strip.layoutGroup->Spacing() + node, strip.OneLength());
    // Ten nodes have nine gaps between them; with both paddings they fill the width exactly.
    EXPECT_FLOAT_EQ(padding.Left + node * 10.0f + strip.layoutGroup->Spacing() * 9.0f + padding.Right, width);
}

// The tag names the arena in view and its span of levels; one ahead is locked and starts at its first level.
TEST_F(MenuWorldTest, TheNameTagNamesTheArenaInViewAndItsLevels)
{
    // A player at level 25 has passed Garden, which reads 10/10, and is inside Sewer, which reads
    // 25/30. A player at 5 who looks ahead at City sees its first level, 11/20, and the lock. Lava
    // Land shows X in place of a last level.
    const struct
    {
        int PlayerLevel;
        EArena Shown;
        const char* Index;
        const char* Name;
        const char* Levels;
        bool Locked;
    } cases[] = {
        {5, EArena::Garden, "World - 1", "Garden", "Level 5/10", false},
        {5, EArena::City, "World - 2", "City", "Level 11/20", true},
        {25, EArena::Garden, "World - 1", "Garden", "Level 10/10", false},
        {25, EArena::Sewer, "World - 3", "Sewer", "Level 25/30", false},
        {60, EArena::LavaLand, "World - 6", "Lava Land", "Level 60/X", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        CMenuWorld& menu = OpenAtLevel(c.PlayerLevel);
        // No frame is stepped before the checks, so a change made with true has to put the texts
        // and the lock in place within the call.
        menu.ChangeWorld(c.Shown, true);
        const Platform::CObject& tag = menu.NameTag()->Object();
        EXPECT_EQ(TextOf(tag, "Index"), c.Index);
        EXPECT_EQ(TextOf(tag, "Name"), c.Name);
        EXPECT_EQ(TextOf(tag, "Level"), c.Levels);
        EXPECT_FLOAT_EQ(menu.NameTag()->canvasGroupLock->Alpha(), c.Locked ? 1.0f : 0.0f);
        menus->CloseAllMenus();
        Steps();
    }
}

TEST_F(MenuWorldTest, TwoQuickSwipesShowOnlyTheLastArenasTexts)
{
    CMenuWorld& menu = OpenAtLevel(1);
    menu.ChangeWorld(EArena::Garden, true);
    menu.ChangeWorld(EArena::City, false);
    // Two frames are 0.1 s, so the second swipe arrives while the tag is still hidden for the
    // first one.
    Steps(2);
    EXPECT_FALSE(menu.NameTag()->IsShownState()) << "the tag fades out first";
    menu.ChangeWorld(EArena::Sewer, false);
    // Twenty frames are one second, enough for the tag to come back at full alpha with the last
    // arena's name.
    Steps(20);
    EXPECT_TRUE(menu.NameTag()->IsShownState());
    EXPECT_EQ(TextOf(menu.NameTag()->Object(), "Name"), "Sewer");
    EXPECT_FLOAT_EQ(menu.NameTag()->canvasGroup->Alpha(), 1.0f);
}

TEST_F(MenuWorldTest, ThePlayButtonShowsThePlayersLevel)
{
    CMenuWorld& menu = OpenAtLevel(1);
    EXPECT_EQ(TextOf(menu.Object(), "Play/Level"), "Level 1");
    // The label is read again with no frame in between, so it has to follow the level change
    // during this call.
    data.Progress().IncreaseLevel();
    EXPECT_EQ(TextOf(menu.Object(), "Play/Level"), "Level 2");
}
}  // namespace
}  // namespace PexoraTest
