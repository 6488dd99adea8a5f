#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/foundation/bundles/asset_loader.h"
#include "engine/presentation/layout/layout_library.h"
#include "game/interface/interface_layout_components.h"
#include "game/interface/screen/game_screen.h"
#include "game/interface/ui_game_version.h"
#include "game/interface/ui_simple_tooltip.h"
#include "platform/object/templates.h"
#include "tests/common/allocation_counter.h"
#include "tests/platform/ui/ui_harness.h"

namespace PexoraTest
{
namespace
{
constexpr const char* kLayouts[] = {"Hud/GameScreen", "Hud/StatusLabels", "Hud/Tooltip", "Hud/LoadingScreen"};

// The HUD built from its layouts on a window drawn every frame: counters in their safe area, the
// status labels with a frame rate that keeps changing, the tooltip on screen.
TEST(HudAllocationTest, WarmFramesOfTheWholeHudAllocateNothing)
{
    Pexora::RegisterInterfaceLayoutComponents();
    for (const char* layout : kLayouts)
    {
        const std::string file = std::string("Layouts/") + layout + ".json";
        const std::optional<std::string> text = VelmoEngine::CAssetLoader::ReadText(file);
        ASSERT_TRUE(text) << file;
        ASSERT_FALSE(VelmoEngine::CLayoutLibrary::Register(file, *text)) << file;
    }
    {
        CUiHarness harness;
        Platform::CObject* screen = harness.world.Instantiate("Hud/GameScreen");
        Platform::CObject* labels = harness.world.Instantiate("Hud/StatusLabels");
        Platform::CObject* tooltip = harness.world.Instantiate("Hud/Tooltip");
        ASSERT_TRUE(screen && labels && tooltip && harness.world.Instantiate("Hud/LoadingScreen"));
        screen->GetComponent<Pexora::CGameScreen>()->Init();
        labels->GetComponentInChildren<Pexora::CUiGameVersion>()->Init(nullptr);
        auto* box = tooltip->GetComponent<Pexora::CUiSimpleTooltip>();
        box->Init();
        box->Show("Not enough crystals");
        // Past the tooltip's fade-in; it stays on screen through the counted frames.
        harness.Frame(30);

        size_t allocations = 0;
        {
            const CAllocationCounter counter;
            // Alternating frame times move the frame rate, so its label is rewritten.
            for (int i = 0; i < 90; ++i)
            {
                harness.window.Poll();
                harness.world.Step(i % 40 < 20 ? 1.0 / 60.0 : 1.0 / 30.0);
            }
            allocations = counter.Count();
        }
        EXPECT_EQ(allocations, 0u);
        EXPECT_FALSE(harness.ui.DrawList().Quads().empty()) << "the HUD was drawn";
        EXPECT_TRUE(tooltip->GetComponent<Platform::CCanvas>()->Enabled()) << "the tooltip still shows";
    }
    for (const char* layout : kLayouts)
        Platform::CTemplateRegistry::Unregister(layout);
    Pexora::UnregisterInterfaceLayoutComponents();
}

// The box fading out and hiding at the end of its time, shown once before so its tweens are pooled.
TEST(HudAllocationTest, TheTooltipFadingOutAndHidingAllocatesNothing)
{
    Pexora::RegisterInterfaceLayoutComponents();
    const std::string file = "Layouts/Hud/Tooltip.json";
    const std::optional<std::string> text = VelmoEngine::CAssetLoader::ReadText(file);
    ASSERT_TRUE(text);
    ASSERT_FALSE(VelmoEngine::CLayoutLibrary::Register(file, *text));
    {
        CUiHarness harness;
        Platform::CObject* tooltip = harness.world.Instantiate("Hud/Tooltip");
        ASSERT_NE(tooltip, nullptr);
        auto* box = tooltip->GetComponent<Pexora::CUiSimpleTooltip>();
        box->Init();
        const int framesShown = static_cast<int>(box->TotalDuration() * 60.0f) + 10;
        box->Show("Not enough crystals");
        harness.Frame(60);  // past the fade-in, so the counted frames hold the fade-out and the hiding

        size_t allocations = 0;
        {
            const CAllocationCounter counter;
            harness.Frame(framesShown - 60);
            allocations = counter.Count();
        }
        EXPECT_EQ(allocations, 0u);
        EXPECT_FALSE(tooltip->GetComponent<Platform::CCanvas>()->Enabled()) << "the tooltip has hidden";
    }
    Platform::CTemplateRegistry::Unregister("Hud/Tooltip");
    Pexora::UnregisterInterfaceLayoutComponents();
}
}  // namespace
}  // namespace PexoraTest
