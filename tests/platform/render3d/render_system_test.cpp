/*
 * Checks what the render system draws for a camera, into which target, and when the camera's
 * callbacks run. Tests fill a world with box renderers and a camera, step it, and read the draws
 * that a recording device collected in place of real graphics. The callback recorder writes the
 * device's draw count into its entries, which ties the callback order to the drawing order. The
 * last test builds its own world, because there the order of construction is what is being
 * checked.
 */
#include "platform/render3d/render_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera/camera.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_primitives.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_shader.h"
#include "platform/render3d/render_texture.h"
#include "platform/ui/ui_system.h"
#include "platform/ui_render/null_ui_renderer.h"
#include "platform/window/headless_window.h"
#include "tests/common/log_capture.h"
#include "tests/common/recording_graphics_device.h"

namespace
{
using PexoraTest::CRecordingGraphicsDevice;

// Keeps references to the call list and the device, so both must outlive it. Several recorders
// share one list, which is how their relative order becomes visible.
class CCallbackRecorder final : public Platform::ICameraRenderCallbacks
{
public:
    CCallbackRecorder(std::vector<std::string>& calls, CRecordingGraphicsDevice& device, std::string name)
        : m_calls(calls), m_device(device), m_name(std::move(name))
    {
    }
    void OnBeforeRender(Platform::CCamera& /*camera*/) override
    {
        m_calls.push_back(m_name + " before, draws " + std::to_string(m_device.Draws().size()));
    }
    void OnAfterRender(Platform::CCamera& /*camera*/) override
    {
        m_calls.push_back(m_name + " after, draws " + std::to_string(m_device.Draws().size()));
    }

private:
    std::vector<std::string>& m_calls;
    CRecordingGraphicsDevice& m_device;
    std::string m_name;
};

class RenderSystemTest : public ::testing::Test
{
protected:
    Platform::CMeshRenderer& AddBox(const std::string& name, int layer = 0)
    {
        Platform::CObject& object = world.CreateObject(name);
        object.SetLayer(layer);
        auto* renderer = object.AddComponent<Platform::CMeshRenderer>();
        renderer->SetMesh(Platform::CMeshPrimitives::Box());
        renderer->AddMaterial(Platform::CMaterial(&Platform::CPlaceholderShader::Get()));
        return *renderer;
    }

    Platform::CCamera& AddCamera() { return *world.CreateObject("Camera").AddComponent<Platform::CCamera>(); }

    Platform::CWorld world;
    CRecordingGraphicsDevice device;
    // Declared after the world and the device because it is built from both; members are destroyed
    // in reverse, so it also goes before them.
    Platform::CRenderSystem system{world, device};
};

TEST_F(RenderSystemTest, CallbacksSurroundTheSceneOfEachCameraInTheirOrder)
{
    AddBox("Box");
    Platform::CCamera& camera = AddCamera();
    std::vector<std::string> calls;
    CCallbackRecorder first(calls, device, "first");
    CCallbackRecorder second(calls, device, "second");
    camera.AddRenderCallbacks(first);
    camera.AddRenderCallbacks(second);
    // The second registration of the same object must change nothing: the expected list below has
    // a single pair of entries for it.
    camera.AddRenderCallbacks(first);

    world.Step(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"first before, draws 0", "second before, draws 0",
                                               "first after, draws 1", "second after, draws 1"}));
    ASSERT_EQ(device.Draws().size(), 1u);
    EXPECT_TRUE(device.Draws()[0].Mirrored) << "the left-handed world is seen mirrored";
    EXPECT_EQ(device.RenderTarget(), nullptr) << "the screen is the target once the frame is done";

    camera.RemoveRenderCallbacks(first);
    calls.clear();
    world.Step(0.016);
    // Only the before and after of the second recorder remain, so one removal was enough for the
    // callbacks that were added twice.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(RenderSystemTest, CameraDrawsIntoItsTargetWhatItsMaskAndTheRenderersAllow)
{
    AddBox("Shown", 3);
    AddBox("AlsoShown", 0);
    AddBox("OtherLayer", 4);
    // This box and the next two stay on layer 0, which the mask lets through, so only their own
    // state can keep them from being drawn.
    AddBox("Disabled").SetEnabled(false);
    AddBox("ShadowOnly").SetShadowCastingMode(Platform::EShadowCastingMode::ShadowsOnly);
    Platform::CMeshRenderer& hiddenWithObject = AddBox("Hidden");
    hiddenWithObject.Object().SetActive(false);
    world.CreateObject("NoMesh").AddComponent<Platform::CMeshRenderer>();
    Platform::CCamera& camera = AddCamera();
    // Bits 3 and 0 give a mask of 9; layer 4 is bit value 16, and 16 & 9 is 0, so OtherLayer is
    // left out.
    camera.SetCullingMask((1 << 3) | 1);
    camera.SetBackgroundColor({0.1f, 0.2f, 0.3f, 1.0f});
    Platform::CRenderTexture target({32, 16, 24, 1});
    camera.SetTargetTexture(&target);

    world.Step(0.016);
    ASSERT_EQ(device.Draws().size(), 2u) << "layer 3 and layer 0 boxes that are on and not shadows only";
    EXPECT_EQ(device.Draws()[0].Target, &target);
    EXPECT_EQ(device.LastClearColour(), glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));

    // Drops the draws recorded so far; otherwise the two from the first frame could hide that the
    // disabled camera drew nothing.
    device.Forget();
    camera.SetEnabled(false);
    world.Step(0.016);
    EXPECT_TRUE(device.Draws().empty()) << "a disabled camera renders only when asked";
    system.Render(camera);
    EXPECT_EQ(device.Draws().size(), 2u);
}

TEST(RenderSystemOrderTest, MadeAfterTheInterfaceItSaysTheSceneWouldCoverIt)
{
    // Must exist before the render system, whose constructor writes the message looked for below.
    PexoraTest::CLogCapture log;
    Platform::CWorld world;
    Platform::CHeadlessWindow window;
    Platform::CNullUiRenderer uiRenderer;
    Platform::CUiSystem ui(world, window, uiRenderer);
    CRecordingGraphicsDevice device;
    Platform::CRenderSystem system(world, device);
    EXPECT_TRUE(log.Contains("made after the interface"));
}
}  // namespace
