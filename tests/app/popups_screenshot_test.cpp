#include <memory>
#include "platform/ui/clickable.h"

#include "tests/app/menus_screenshot_rig.h"

namespace
{
using namespace PexoraTest;

// Long enough for the switch to the arena behind the curtain and the popup's opening.
constexpr uint64_t kArenaEntryFrames = 240;

// Presses the button below the menu's root once the menu is open, then never again.
std::function<void(CGameController&)> PressOnce(EMenuId menu, std::string node)
{
    auto pressed = std::make_shared<bool>(false);
    return [menu, node = std::move(node), pressed](CGameController& game)
    {
        auto* open = game.MenuManager()->GetMenu<VelmoEngine::CMenuBase>(ToInt(menu));
        if (*pressed || open == nullptr || !open->IsActive() || game.MenuManager()->IsOtherMenuProcessing())
            return;
        if (Platform::CObject* button = open->Object().FindChild(node))
        {
            *pressed = true;
            button->GetComponent<Platform::CClickable>()->OnClick().Invoke();
        }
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
    SPixelRect none;
    const std::optional<Platform::SImage> arena = Shot(
        "arena", (scratch.Path() / "data-arena").string(),
        [](CGameController& game) { game.MenuManager()->Object().SetActive(false); }, {}, none);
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
    const struct
    {
        const char* Name;
        std::string Data;
        SLabel Label;
        std::function<void(CGameController&)> Act;
        uint64_t Frames;
    } cases[] = {
        {"settings",
         DataFolder("done", ETutorialState::Done),
         {EMenuId::Settings, "Panel/Title"},
         PressOnce(EMenuId::World, "Settings"),
         kFrames},
        {"rate us",
         DataFolder("level-11", atLevel11(false)),
         {EMenuId::RateUs, "Panel/Title"},
         PressOnce(EMenuId::World, "Play"),
         kArenaEntryFrames},
        {"new location",
         DataFolder("level-11-rated", atLevel11(true)),
         {EMenuId::NewLocation, "Panel/Name/Label"},
         PressOnce(EMenuId::World, "Play"),
         kArenaEntryFrames},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SPixelRect label;
        const std::optional<Platform::SImage> image = Shot(c.Name, c.Data, c.Act, c.Label, label, c.Frames);
        ASSERT_TRUE(image);
        EXPECT_GE(PexoraTest::CountColours(*image, kSceneColours), kSceneColours);
        EXPECT_GT(DifferentShare(*arena, *image), kDifferentShare);
        ASSERT_GT(label.Max.x - label.Min.x, 0) << "the popup is open";
        EXPECT_GE(LetterPixels(*image, label), kLetterPixels) << "the label's letters are in its rectangle";
        EXPECT_LT(LetterPixels(*arena, label), kLetterPixels) << "and not there without the popup";
    }
}
}  // namespace
