#include <memory>

#include "tests/app/menus_screenshot_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// Long enough for the switch to the arena behind the curtain and the popup's opening.
constexpr uint64_t kArenaEntryFrames = 240;

// Presses the button below the menu's root once the menu is open, then never again.
std::function<void(CGameController&)> PressOnce(EMenuId menu, std::string node)
{
    auto pressed = std::make_shared<bool>(false);
    return [menu, node = std::move(node), pressed](CGameController& game)
    {
        if (!*pressed && !game.MenuManager()->IsOtherMenuProcessing())
            *pressed = Press(game, menu, node.c_str());
    };
}

class PopupsScreenshotTest : public MenusScreenshotTest
{
};

// The settings from the world screen's button; the rate-us prompt and the new location's reveal from
// the arena entry at level 11 (the prompt goes first, so the reveal's run has the player rated
// already): each drawn over the scene with its label's letters where its layout puts them.
TEST_F(PopupsScreenshotTest, EachPopupOpensWhereTheGameOffersItWithItsLabelInPlace)
{
    const std::optional<Platform::SImage> arena = BareArena();
    ASSERT_TRUE(arena);

    const auto atLevel11 = [](bool rated)
    {
        return [rated](CPlayerDataManager& data)
        {
            data.Progress().SetTutorialState(ETutorialState::Done);
            data.Progress().SetLevel(11);
            // The short run that writes the folder may enter the arena itself: nothing counts as seen.
            data.Other().SetNewLocationSeenAtLevel(0);
            data.Other().SetRateUsSeenAtLevel(0);
            if (rated)
                data.Other().SetPlayerHasRated();
        };
    };
    const SMenuShot cases[] = {
        {"settings", {EMenuId::Settings, "Panel/Title"}, PressOnce(EMenuId::World, "Settings")},
        {"rate us",
         {EMenuId::RateUs, "Panel/Title"},
         PressOnce(EMenuId::World, "Play"),
         DataFolder("level-11", atLevel11(false)),
         kArenaEntryFrames},
        {"new location",
         {EMenuId::NewLocation, "Panel/Name/Label"},
         PressOnce(EMenuId::World, "Play"),
         DataFolder("level-11-rated", atLevel11(true)),
         kArenaEntryFrames},
    };
    ExpectEachDrawn(*arena, cases, DataFolder("done", ETutorialState::Done));
}
}  // namespace
}  // namespace PexoraTest
