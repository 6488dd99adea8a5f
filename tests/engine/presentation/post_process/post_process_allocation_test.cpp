/*
 * Renders a small scene through a camera with five post-process effects on a null graphics device
 * and checks that, once warm, a frame makes no allocation the counter can see. The scene mixes
 * batched tiles, a dressed unit and a particle burst so that several render paths run in the same
 * frame. Three frames run first, then ten more run under the counter. The draw count taken before
 * and after shows that the measured frames really drew.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/presentation/post_process/post_process_bloom.h"
#include "engine/presentation/post_process/post_process_blur.h"
#include "engine/presentation/post_process/post_process_color_grade_lut.h"
#include "engine/presentation/post_process/post_process_color_grade_simple.h"
#include "engine/presentation/post_process/post_process_controller.h"
#include "engine/presentation/post_process/post_process_fake_dof.h"
#include "engine/presentation/post_process/render_input.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/null_graphics_device.h"
#include "platform/render3d/particle_burst.h"
#include "platform/render3d/placeholder_art.h"
#include "platform/render3d/render_system.h"
#include "platform/render3d/static_batch.h"
#include "tests/common/allocation_counter.h"

namespace
{
using namespace VelmoEngine;

// A warm frame of the scene and the whole post-process path allocates nothing.
TEST(PostProcessAllocationTest, WarmFramesOfTheRenderPathAllocateNothing)
{
    Platform::CWorld world;
    Platform::CNullGraphicsDevice device;
    Platform::CRenderSystem system(world, device);

    Platform::CObject& cameraObject = world.CreateObject("GameCamera");
    cameraObject.AddComponent<Platform::CCamera>();
    auto* controller = cameraObject.AddComponent<CPostProcessController>();
    auto stack = std::make_shared<CPostProcessStack>();
    auto bloom = std::make_shared<CPostProcessBloom>();
    bloom->blur = std::make_shared<CPostProcessBlur>();
    // Four bytes for each of 4 x 2 texels gives 32 bytes, all 200. The grading effect below is
    // given only the address, so this texture has to outlive the frames.
    Platform::CTexture2D lut(4, 2, std::vector<uint8_t>(4 * 2 * 4, 200));
    auto lutGrade = std::make_shared<CPostProcessColorGradeLUT>();
    lutGrade->lutTexture = &lut;
    stack->postProcesses = {bloom, std::make_shared<CPostProcessBlurForDoF>(),
                            std::make_shared<CPostProcessFakeDoF>(), lutGrade,
                            std::make_shared<CPostProcessColorGradeSimple>()};
    stack->composer = std::make_shared<CPostProcessComposerToBackbuffer>();
    stack->renderInput = std::make_shared<CRenderInput>();
    controller->defaultPostProcessStack = stack;
    controller->Init();

    std::vector<Platform::CObject*> tiles;
    for (int i = 0; i < 8; ++i)
    {
        Platform::CObject& tile = world.CreateObject("Tile");
        Platform::CPlaceholderArt::DressTile(tile, Platform::EArtArena::Sewer, Platform::EArtTile::Ground, i);
        for (Platform::CObject* child : tile.Children())
            tiles.push_back(child);
    }
    Platform::CStaticBatching::Combine(tiles, nullptr);
    Platform::CPlaceholderArt::DressUnit(world.CreateObject("Ant"), Platform::EArtFamily::Boss, 7,
                                         Platform::EArtTeam::Enemy);
    Platform::CParticleBurst& burst =
        Platform::CPlaceholderArt::DressBurst(world.CreateObject("Confetti"), Platform::EArtBurst::Confetti);

    // Warm-up frames replay the burst just as the measured ones do, so first-use allocations of
    // either fall outside the count.
    for (int frame = 0; frame < 3; ++frame)
    {
        burst.Play();
        world.Step(1.0 / 60.0);
    }
    const int drawsBefore = device.DrawCallCount();
    // Counting starts after all setup; anything that allocates between here and the Count() call,
    // test code included, would fail the test.
    PexoraTest::CAllocationCounter allocations;
    for (int frame = 0; frame < 10; ++frame)
    {
        burst.Play();
        world.Step(1.0 / 60.0);
    }
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_GT(device.DrawCallCount(), drawsBefore);
    // Each temporary render texture taken during a frame must be back in the pool by its end.
    EXPECT_EQ(device.Temporaries().InUseCount(), 0u);
}
}  // namespace
