/*
 * Opens the new-location popup for a given arena and checks its name, its colours and the whole
 * path of a share. A tap on Share takes a picture, waits, asks the fake share sheet and then
 * closes the popup; the analytics hook writes to Events when the sheet answers Shared. The tests
 * set the sheet's answer before the tap and step enough frames for the whole chain.
 */
#include "game/menus/new_location/menu_new_location.h"

#include "game/menus/new_location/ui_button_share.h"
#include "platform/ui/image.h"
#include "tests/game/menus/popups_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

class MenuNewLocationTest : public PopupsTest
{
protected:
    // Enough frames for the capture, its half-second pause and the sheet's answer.
    static constexpr int kShareFrames = 20;

    CMenuNewLocation& Open(EArena arena)
    {
        menus->OpenNewLocation(arena);
        Steps();
        CMenuNewLocation* menu = Menu<CMenuNewLocation>(EMenuId::NewLocation);
        EXPECT_TRUE(menu != nullptr && menu->IsActive());
        return *menu;
    }
    static glm::vec4 ColourOf(const CMenuNewLocation& menu, std::string_view path)
    {
        // The path has to exist and carry a CImage, since neither is checked here.
        return menu.Object().FindChild(path)->GetComponent<Platform::CImage>()->Color();
    }
};

TEST_F(MenuNewLocationTest, ThePopupShowsTheNameAndColoursOfTheLocationItWasGiven)
{
    CMenuNewLocation& menu = Open(EArena::Sewer);
    const CLocation sewer = ShippedResources().NewLocation().GetLocationVisualData(EArena::Sewer);
    EXPECT_EQ(TextOf(menu.Object(), "Panel/Name/Label"), "Sewer");
    EXPECT_EQ(ColourOf(menu, "Panel/Name"), sewer.TextBgColor);
    EXPECT_EQ(ColourOf(menu, "Panel/Visual"), sewer.FrameBgColor);
    EXPECT_EQ(ColourOf(menu, "Panel/Visual/Inner"), sewer.Frame2BgColor);
}

TEST_F(MenuNewLocationTest, OnlyASharedPictureIsReportedAndEitherWayThePopupCloses)
{
    for (const Platform::EShareResult answer :
         {Platform::EShareResult::Cancelled, Platform::EShareResult::Shared})
    {
        SCOPED_TRACE(static_cast<int>(answer));
        // Both answers run in one fixture, so the events of the earlier pass must go before this
        // one is compared.
        Events.clear();
        shareSheet.SetAnswer(answer);
        CMenuNewLocation& menu = Open(EArena::City);
        Click(menu.Object(), "Panel/Share");
        // No frame passes between the two taps, so this one lands while the first share is still
        // running.
        Click(menu.Object(), "Panel/Share");
        Steps(kShareFrames);
        EXPECT_FALSE(menu.IsActive());
        EXPECT_EQ(Events, answer == Platform::EShareResult::Shared
                              ? std::vector<std::string>{"ShareNewLocation City"}
                              : std::vector<std::string>{});
    }
    // The counter is not reset between the passes: four taps in two passes give two pictures and
    // two requests.
    EXPECT_EQ(capture.captures, 2) << "a second tap during a share does nothing";
    ASSERT_EQ(shareSheet.Requests().size(), 2u);
    EXPECT_EQ(shareSheet.Requests().back().Title, "Share a new location");
    EXPECT_TRUE(shareSheet.Requests().back().Message.starts_with("Play Pexora for FREE: https://"));
}

TEST_F(MenuNewLocationTest, TheShareWaitsUntilTheGameHasTheFocusAgain)
{
    shareSheet.SetAnswer(Platform::EShareResult::Shared);
    CMenuNewLocation& menu = Open(EArena::City);
    // The focus is taken away before the tap, so the share starts without it and has to stay
    // pending through a full second of frames, with the popup open and nothing reported.
    world.SendAppFocus(false);
    Click(menu.Object(), "Panel/Share");
    Steps(kShareFrames);
    EXPECT_TRUE(menu.shareButton->IsSharing());
    EXPECT_TRUE(Events.empty());
    // The focus alone completes the share: there is no second tap.
    world.SendAppFocus(true);
    Steps(kShareFrames);
    EXPECT_FALSE(menu.IsActive());
    EXPECT_EQ(Events, std::vector<std::string>{"ShareNewLocation City"});
}
}  // namespace
}  // namespace PexoraTest
