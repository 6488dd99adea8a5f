/*
 * Drives the game's post-process stack on a camera through whole world frames with a null graphics
 * device. The player's quality sets the render size, which shows in the size of the bloom's first
 * image, and once a few frames have run, further frames must neither allocate nor keep temporary
 * images.
 */
#include "game/model/graphics/post_process_stack_pexora.h"

#include "engine/presentation/post_process/post_process_bloom.h"
#include "engine/presentation/post_process/post_process_controller.h"
#include "platform/camera/camera.h"
#include "platform/object/object.h"
#include "platform/render3d/material.h"
#include "platform/render3d/null_graphics_device.h"
#include "platform/render3d/render_system.h"
#include "tests/common/allocation_counter.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
class PostProcessStackPexoraTest : public PexoraTest::CPlayerDataTest
{
};

// The game camera's path on a 1080 x 1920 screen: the view renders at the quality's size, and warm
// frames allocate nothing.
TEST_F(PostProcessStackPexoraTest, RendersAtTheQualitysSizeAndWarmFramesAllocateNothing)
{
    Platform::CGraphicsSettings::Get().SetScreenSize({1080, 1920});
    const auto data = MakeData();
    data->Settings().SetQuality(Pexora::ESettingsQuality::Low);

    Platform::CWorld& world = World();
    Platform::CNullGraphicsDevice device;
    const Platform::CRenderSystem system(world, device);
    Platform::CObject& cameraObject = world.CreateObject("GameCamera");
    cameraObject.AddComponent<Platform::CCamera>();
    auto* controller = cameraObject.AddComponent<VelmoEngine::CPostProcessController>();
    // The stack asks for the settings through this function, which holds data by reference, so
    // data must live as long as the stack may run.
    controller->defaultPostProcessStack =
        Pexora::MakePostProcessStackPexora([&data] { return &data->Settings(); });
    controller->Init();
    // Warm-up frames, so that what is created on first use exists before the counting starts.
    for (int frame = 0; frame < 3; ++frame)
        world.Step(1.0 / 60.0);

    const auto* bloom = controller->GetPostProcessModule<VelmoEngine::CPostProcessBloom>();
    ASSERT_NE(bloom, nullptr);
    EXPECT_TRUE(bloom->IsEnabled());
    // Low renders 720 x 1280; the bloom takes 720 rows of it.
    EXPECT_EQ(bloom->LastExtractSize(), glm::ivec2(405, 720));

    size_t allocations = 0;
    {
        // The inner scope ends the counter before the checks below, whose own allocations must not
        // matter.
        const PexoraTest::CAllocationCounter counter;
        for (int frame = 0; frame < 10; ++frame)
            world.Step(1.0 / 60.0);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(device.Temporaries().InUseCount(), 0u);
    // The world belongs to the fixture and outlives data and device, so the camera that uses them
    // is removed here.
    world.Destroy(&cameraObject);
    world.Step(1.0 / 60.0);
}
}  // namespace
