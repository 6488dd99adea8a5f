#pragma once

#include <string>
#include <vector>

#include "game/interface/screen/game_screen.h"
#include "platform/device/share_sheet.h"
#include "platform/device/url_opener.h"
#include "platform/render3d/screen_capture.h"
#include "platform/time/wall_clock.h"
#include "platform/ui/clickable.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
// A screen capture that always succeeds and counts its pictures.
class CCountingScreenCapture final : public Platform::IScreenCapture
{
public:
    bool Capture(std::string_view /*fileName*/) override
    {
        // The name is ignored and no picture is written; the count is all a test can look at.
        ++captures;
        return true;
    }
    int captures = 0;
};

// The menus with the settings, rate-us and new-location popups from their layouts, a game screen, the
// headless store page and share sheet, a set clock and analytics that append to Events.
class PopupsTest : public MenusTest
{
protected:
    static constexpr int64_t kNowUnix = 1'750'000'000;

    void AddMenus(Pexora::CMenuManager& manager, Pexora::SMenuManagerContext& context) override
    {
        // The clock goes in after the player data has loaded and before the menus are initialised,
        // so menu code reads the set time from Init onwards.
        Platform::CWallClock::Install(&clock);
        using Pexora::EMenuId;
        manager.menusPrefabs.push_back({"Menus/Settings", Pexora::ToInt(EMenuId::Settings)});
        manager.menusPrefabs.push_back({"Menus/RateUs", Pexora::ToInt(EMenuId::RateUs)});
        manager.menusPrefabs.push_back({"Menus/NewLocation", Pexora::ToInt(EMenuId::NewLocation)});
        screen = world.CreateObject("GameScreen").AddComponent<Pexora::CGameScreen>();
        context.Screen = screen;
        context.Urls = &urls;
        context.ShareSheet = &shareSheet;
        context.ScreenCapture = &capture;
        context.Analytics.RateUs = [this] { Events.push_back("RateUs"); };
        context.Analytics.ShareNewLocation = [this](Pexora::EArena location)
        { Events.push_back("ShareNewLocation " + Pexora::EnumName(location)); };
    }
    void TearDown() override
    {
        // The base goes first and the clock is removed last, while the member still exists;
        // otherwise the global clock would go on pointing into a destroyed fixture.
        MenusTest::TearDown();
        Platform::CWallClock::Install(nullptr);
    }

    static void Click(Platform::CObject& root, std::string_view path)
    {
        Platform::CObject* node = root.FindChild(path);
        // A failed ASSERT leaves Click but not the calling test, so the test's later checks still
        // run.
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<Platform::CClickable>()->OnClick().Invoke();
    }

    Platform::CFakeWallClock clock{kNowUnix};
    Platform::CHeadlessUrlOpener urls;
    Platform::CHeadlessShareSheet shareSheet;
    CCountingScreenCapture capture;
    Pexora::CGameScreen* screen = nullptr;
    std::vector<std::string> Events;
};
}  // namespace PexoraTest
