/*
 * Renders a new player's arena twice in a real window, once as it is and once with the drawer
 * opened, and compares the saved pictures. In each run a per-frame action finds the drawer, opens
 * it if asked and notes where the layout puts its header on the screen. The test then samples the
 * picture inside that rectangle for the panel's and the title's colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/application.h"
#include "game/interface/inventory/menu_arena_inventory.h"
#include "game/interface/tutorial/tutorial_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "game/root/game_controller.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"
#include "tests/app/frame_action.h"
#include "tests/app/leak_check_off.h"
#include "tests/app/scratch_folder.h"
#include "tests/common/gl_window.h"
#include "tests/common/png_reader.h"

namespace
{
using PexoraTest::CFrameAction;
using namespace Pexora;

// A new player's first arena; at kUnlockFrame the player reaches the drawer's level and opens it.
constexpr uint64_t kUnlockFrame = 30;
// Must stay above kUnlockFrame: the 40 frames between them are the drawer's time to open.
constexpr uint64_t kShotFrames = 70;  // the 0.3 s slide is long over
constexpr size_t kSceneColours = 48;
constexpr glm::vec3 kHeaderColour{0.36f, 0.24f, 0.14f};
constexpr glm::vec3 kTitleColour{1.0f, 0.95f, 0.8f};

// Image is empty when the PNG could not be read; the rectangle stays zero when the header was
// never found.
struct SShot
{
    std::optional<Platform::SImage> Image;
    // The header's rectangle in the image's pixels (origin top left).
    glm::vec2 HeaderMin{0.0f};
    glm::vec2 HeaderMax{0.0f};
};

class ArenaDrawerScreenshot : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PexoraTest::CanOpenGlWindow())
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    }

    // The tag names both the data folder and the picture, so the second run starts as a new player
    // again and does not overwrite the first.
    SShot Run(bool openDrawer, const std::string& tag)
    {
        SAppOptions options;
        options.Headless = false;
        options.Frames = kShotFrames;
        options.DataDir = (scratch.Path() / ("data-" + tag)).string();
        options.Screenshot = (scratch.Path() / (tag + ".png")).string();
        const PexoraTest::CLeakCheckOff leakCheckOff;
        CApplication app(options);
        SShot shot;
        EXPECT_TRUE(app.Start(nullptr, std::make_unique<Platform::CScriptedInputSource>()));
        app.World().CreateObject("Action").AddComponent<CFrameAction>(
            [&](uint64_t frame)
            {
                CGameController* game = CGameController::Instance();
                CMenuArenaInventory* drawer =
                    game != nullptr ? game->Object().GetComponentInChildren<CMenuArenaInventory>(true)
                                    : nullptr;
                if (drawer == nullptr)
                    return;
                // The tutorial's darkening around the element it points at would lie over the drawer.
                game->TutorialController()->Release();
                // True in one frame only, so the drawer must already exist by kUnlockFrame.
                if (openDrawer && frame == kUnlockFrame)
                {
                    // Set one short and then raised, so the opening level is reached by a level-up
                    // and not by assignment.
                    game->PlayerDataManager()->Progress().SetLevel(CMenuArenaInventory::kOpenLevel - 1);
                    game->PlayerDataManager()->Progress().IncreaseLevel();
                    drawer->TryMoveInventory();
                }
                Platform::CObject* header = drawer->Object().FindChild("Header");
                if (header == nullptr)
                    return;
                const Platform::CRectTransform& rect = Platform::CRectTransform::Of(*header);
                const glm::mat4 toScreen = rect.LocalToScreen();
                const glm::vec2 a = glm::vec2(toScreen * glm::vec4(rect.Rect().Min, 0.0f, 1.0f));
                const glm::vec2 b = glm::vec2(toScreen * glm::vec4(rect.Rect().Max, 0.0f, 1.0f));
                const float height = static_cast<float>(app.Window().Size().Height);
                // Screen y grows upward and image y downward, so the larger y gives the top edge:
                // with a height of 960, corners at 100 and 160 become 800 and 860. Rewritten every
                // frame, so the values of the last frame, the one in the picture, remain.
                shot.HeaderMin = {std::min(a.x, b.x), height - std::max(a.y, b.y)};
                shot.HeaderMax = {std::max(a.x, b.x), height - std::min(a.y, b.y)};
            });
        EXPECT_EQ(app.Run(), kExitOk);
        shot.Image = PexoraTest::ReadPng(options.Screenshot);
        return shot;
    }

    PexoraTest::CScratchFolder scratch;
};

glm::vec3 PixelAt(const Platform::SImage& image, int x, int y)
{
    // Rows run from the top with four bytes a pixel: at width 540, x 10 and y 2 give (2 * 540 +
    // 10) * 4 = 4360. Both x and y must lie inside the image.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.Width) + static_cast<size_t>(x)) * 4;
    return glm::vec3(image.Rgba[i], image.Rgba[i + 1], image.Rgba[i + 2]) / 255.0f;
}

bool Near(const glm::vec3& a, const glm::vec3& b)
{
    // Each channel may be off by just under 0.08, about 20 steps of 255.
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(0.08f)));
}

TEST_F(ArenaDrawerScreenshot, TheOpenDrawerShowsItsHeaderAndTitleWhereItsLayoutPutsThem)
{
    const SShot bare = Run(false, "bare");
    const SShot open = Run(true, "open");
    ASSERT_TRUE(bare.Image && open.Image);
    const Platform::SImage& image = *open.Image;
    EXPECT_GE(PexoraTest::CountColours(image, kSceneColours), kSceneColours);
    EXPECT_NE(bare.Image->Rgba, image.Rgba) << "the drawer is drawn over the arena";

    // The header opened above the bottom edge, its panel around the light title text.
    ASSERT_LT(open.HeaderMax.y, static_cast<float>(image.Height)) << "the drawer slid up";
    // The sampling below leaves out 20 pixels at either side, so a narrow rectangle would give it
    // nothing to count.
    ASSERT_GT(open.HeaderMax.x - open.HeaderMin.x, 100.0f);
    int header = 0;
    int title = 0;
    int total = 0;
    for (int y = static_cast<int>(open.HeaderMin.y) + 4; y < static_cast<int>(open.HeaderMax.y) - 4; y += 2)
        for (int x = static_cast<int>(open.HeaderMin.x) + 20; x < static_cast<int>(open.HeaderMax.x) - 20;
             x += 2)
        {
            const glm::vec3 pixel = PixelAt(image, x, y);
            header += Near(pixel, kHeaderColour);
            title += Near(pixel, kTitleColour);
            ++total;
        }
    EXPECT_GT(header, total / 2) << "the header's panel fills its rectangle";
    EXPECT_GT(title, 20) << "the title's letters lie inside the header";
    // The bare arena has no header there.
    int bareHeader = 0;
    // One row, 8 pixels below the header's top edge, is enough; a few chance matches with the
    // arena are allowed.
    for (int x = static_cast<int>(open.HeaderMin.x) + 20; x < static_cast<int>(open.HeaderMax.x) - 20; x += 2)
        bareHeader += Near(PixelAt(*bare.Image, x, static_cast<int>(open.HeaderMin.y) + 8), kHeaderColour);
    EXPECT_LT(bareHeader, 10);
}
}  // namespace
