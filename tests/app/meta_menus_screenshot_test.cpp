#include <memory>

#include "game/menus/collections/menu_collections.h"
#include "platform/ui/clickable.h"
#include "tests/app/menus_screenshot_rig.h"

namespace
{
using namespace Pexora;
using PexoraTest::kDifferentShare;
using PexoraTest::kLetterPixels;
using PexoraTest::kSceneColours;
using PexoraTest::MenusScreenshotTest;
using PexoraTest::SLabel;
using PexoraTest::SPixelRect;

// Presses a button of an open menu by its node below the menu's root.
bool Press(CGameController& game, EMenuId menuId, const char* node)
{
    auto* menu = game.MenuManager()->GetMenu<VelmoEngine::CMenuBase>(ToInt(menuId));
    Platform::CObject* button =
        menu != nullptr && menu->IsActive() ? menu->Object().FindChild(node) : nullptr;
    auto* clickable = button != nullptr ? button->GetComponent<Platform::CClickable>() : nullptr;
    if (clickable == nullptr)
        return false;
    clickable->OnClick().Invoke();
    return true;
}

// Level 10 reaches the first boss and the treasure hunt.
void ReachLevel10(CGameController& game)
{
    game.PlayerDataManager()->Progress().SetLevel(10);
}

// The collections from the main panel's tab, on either of its tabs, and the treasure hunt over the world map:
// each drawn in many colours, unlike the bare arena, with its label's letters where its layout puts them.
TEST_F(MenusScreenshotTest, CollectionsAndTheTreasureHuntAreDrawnWithTheirLabels)
{
    SPixelRect none;
    const std::optional<Platform::SImage> arena = Shot(
        "arena", (scratch.Path() / "data-arena").string(),
        [](CGameController& game) { game.MenuManager()->Object().SetActive(false); }, {}, none);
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
    const struct
    {
        const char* Name;
        SLabel Label;
        std::function<void(CGameController&)> Act;
    } cases[] = {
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
