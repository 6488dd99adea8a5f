/*
 * Renders small scenes through a real OpenGL context and judges them by the pixels read back. The
 * fixture builds a world, a render system and a camera that draws into a temporary render target;
 * a test adds objects, and one world step then draws the frame. Most tests look at the centre
 * pixel, which the object covers, and compare it with the blue background. Others go to the device
 * directly for a blit, read the screen, or count draw calls and allocations.
 */
#include "platform/render3d/gl_graphics_device.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/camera/camera.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/mesh_primitives.h"
#include "platform/render3d/mesh_renderer.h"
#include "platform/render3d/placeholder_art.h"
#include "platform/render3d/placeholder_shader.h"
#include "platform/render3d/render_system.h"
#include "platform/render3d/shader.h"
#include "platform/render3d/static_batch.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/gl_test_device.h"

namespace
{
using Platform::SImage;

constexpr int kSize = 64;
constexpr int kColor = Platform::ShaderPropertyToId("_Color");
constexpr int kHit = Platform::ShaderPropertyToId("_HitParameter");
constexpr int kDissolve = Platform::ShaderPropertyToId("_DissolveParameter");
const glm::vec4 kBackground(0.0f, 0.0f, 1.0f, 1.0f);

// Pixels lie row by row from the top, four bytes each: in an image 8 wide, (2, 3) starts at byte
// (3 * 8 + 2) * 4 = 104. Nothing is range checked, so x and y must lie inside the image.
glm::ivec4 Pixel(const SImage& image, int x, int y)
{
    const size_t at =
        (static_cast<size_t>(y) * static_cast<size_t>(image.Width) + static_cast<size_t>(x)) * 4;
    return {image.Rgba[at], image.Rgba[at + 1], image.Rgba[at + 2], image.Rgba[at + 3]};
}

glm::ivec4 Centre(const SImage& image)
{
    return Pixel(image, image.Width / 2, image.Height / 2);
}

class GlGraphicsDeviceTest : public ::testing::Test
{
protected:
    // Where no context can be made the test is skipped, but GoogleTest still calls TearDown(), so
    // that has to work with the system and camera unset. The camera sits at z = -3 and looks
    // towards +z, so a smaller z is nearer.
    void SetUp() override
    {
        gl = PexoraTest::CGlTestDevice::Create(kSize, kSize);
        if (!gl)
            GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
        system = std::make_unique<Platform::CRenderSystem>(world, gl->Device());
        camera = world.CreateObject("Camera").AddComponent<Platform::CCamera>();
        camera->Transform().SetPosition({0.0f, 0.0f, -3.0f});
        camera->SetScreenSize({kSize, kSize});
        camera->SetBackgroundColor(kBackground);
        target = gl->Device().Temporaries().GetTemporary({kSize, kSize, 24, 4});
        camera->SetTargetTexture(target);
    }

    void TearDown() override
    {
        // The world quits while the render system it draws through still exists.
        world.Quit();
        system.reset();
    }

    // Each box gets a material of its own, so colours do not mix between boxes. The renderer is
    // returned for tests that change its mesh or need its object.
    Platform::CMeshRenderer& AddBox(const glm::vec3& position, const glm::vec4& colour)
    {
        Platform::CObject& object = world.CreateObject("Box");
        object.Transform().SetPosition(position);
        auto* renderer = object.AddComponent<Platform::CMeshRenderer>();
        renderer->SetMesh(Platform::CMeshPrimitives::Box());
        renderer->AddMaterial(Platform::CMaterial(&Platform::CPlaceholderShader::Get()))
            .SetVector(kColor, colour);
        return *renderer;
    }

    // Drawing happens inside the world step, so changes made before this call show in the image it
    // returns. EXPECT_TRUE is used because an ASSERT needs a function that returns void.
    SImage Render()
    {
        world.Step(1.0 / 60.0);
        SImage image;
        EXPECT_TRUE(gl->Device().ReadPixels(target, image));
        return image;
    }

    // Members are destroyed in reverse order, so the device, declared first, outlives the world
    // and the render system that refer to it.
    std::unique_ptr<PexoraTest::CGlTestDevice> gl;
    Platform::CWorld world;
    std::unique_ptr<Platform::CRenderSystem> system;
    Platform::CCamera* camera = nullptr;
    Platform::CRenderTexture* target = nullptr;
};

TEST_F(GlGraphicsDeviceTest, CameraDrawsTheSceneIntoItsMultisampledTarget)
{
    AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    const SImage image = Render();
    ASSERT_EQ(image.Width, kSize);
    const glm::ivec4 centre = Centre(image);
    // The box colour is held to bounds so that the shading may vary, while the untouched
    // background must be exact.
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.g, 20);
    EXPECT_LT(centre.b, 20);
    EXPECT_EQ(Pixel(image, 1, 1), glm::ivec4(0, 0, 255, 255)) << "the background around it";
    EXPECT_EQ(gl->Device().DrawCallCount(), 1);
}

TEST_F(GlGraphicsDeviceTest, NearerBoxHidesTheOneBehindItWhicheverIsDrawnFirst)
{
    // The nearest box is added between the two others. Without a depth test, drawing in the order
    // added or in reverse would leave a green box on top.
    AddBox({0.0f, 0.0f, 2.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    AddBox({0.0f, 0.0f, 4.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    const glm::ivec4 centre = Centre(Render());
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.g, 20);
}

TEST_F(GlGraphicsDeviceTest, HitFlashWhitensAndDissolveEatsTheUnitAway)
{
    Platform::CObject& unit = world.CreateObject("Unit");
    // Units stand on their object's origin, so lowering the object by half a unit brings the body
    // in front of the centre pixel.
    unit.Transform().SetPosition({0.0f, -0.5f, 0.0f});
    Platform::CMeshRenderer& body =
        Platform::CPlaceholderArt::DressUnit(unit, Platform::EArtFamily::Melee, 1, Platform::EArtTeam::Enemy);
    const glm::ivec4 plain = Centre(Render());
    EXPECT_GT(plain.r, plain.b + 40) << "enemy red";

    Platform::CMaterialPropertyBlock block;
    // The flash value 1 turns the enemy red almost white, which shows in green and blue, the
    // channels that were low before.
    block.SetFloat(kHit, 1.0f);
    body.SetPropertyBlock(block);
    const glm::ivec4 flashed = Centre(Render());
    EXPECT_GT(flashed.g, 240);
    EXPECT_GT(flashed.b, 240);

    // The flash goes back to 0 so that the next frame can be compared exactly with the plain one.
    block.SetFloat(kHit, 0.0f);
    block.SetFloat(kDissolve, 1.0f);
    body.SetPropertyBlock(block);
    EXPECT_EQ(Centre(Render()), plain) << "the parameter alone does nothing";
    // Dissolving needs both halves: the amount from the property block and the keyword on the
    // material. With both set, the background shows through the centre.
    body.Material()->EnableKeyword("_DISSOLVE");
    EXPECT_EQ(Centre(Render()), glm::ivec4(0, 0, 255, 255)) << "fully dissolved";
}

TEST_F(GlGraphicsDeviceTest, StaticBatchDrawsAsTheRenderersDid)
{
    // Boxes one unit wide stand 1.2 apart, so they do not overlap and the order of drawing cannot
    // affect the picture.
    std::vector<Platform::CObject*> boxes;
    for (int i = -1; i <= 1; ++i)
        boxes.push_back(
            &AddBox({static_cast<float>(i) * 1.2f, 0.0f, 0.0f}, {1.0f, 0.5f, 0.0f, 1.0f}).Object());
    const SImage separate = Render();
    // The draw call count runs on from frame to frame, so the batched frame's share is the
    // difference.
    const int callsBefore = gl->Device().DrawCallCount();
    ASSERT_EQ(Platform::CStaticBatching::Combine(boxes, nullptr), 1u);
    const SImage batched = Render();
    EXPECT_EQ(gl->Device().DrawCallCount() - callsBefore, 1);
    // The whole image is compared byte for byte, so batching may not shift an edge or a shade
    // anywhere.
    EXPECT_EQ(batched.Rgba, separate.Rgba);
}

TEST_F(GlGraphicsDeviceTest, BlitCopiesATextureExactlyAndFillsItsTexelSize)
{
    // Copies the source and writes its texel size's width into the alpha channel.
    const Platform::CShader& copy = Platform::CShader::Register(
        {"Tests/CopyWithWidth",
         {{"out vec2 vUv; void main() { vUv = aUv; gl_Position = uViewProjection * uModel * vec4(aPosition, "
           "1.0); }",
           "in vec2 vUv; uniform sampler2D _MainTex; uniform vec4 _MainTex_TexelSize; out vec4 fragColor;\n"
           "void main() { fragColor = vec4(texture(_MainTex, vUv).rgb, _MainTex_TexelSize.z / 255.0); }",
           Platform::EBlendMode::None, false, false, Platform::ECullMode::None}},
         {}});
    // Red encodes the column and green the row, so a pixel tells which texel it came from. The
    // largest values, 7 * 30 = 210 and 3 * 60 = 180, fit a byte.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.insert(pixels.end(), {static_cast<uint8_t>(x * 30), static_cast<uint8_t>(y * 60), 7, 255});
    // Point filtering and a target of the same size give each pixel exactly one texel, with no
    // blending between neighbours.
    Platform::CTexture2D source(8, 4, pixels, Platform::ETextureFilter::Point);
    Platform::CRenderTexture* copyTarget = gl->Device().Temporaries().GetTemporary({8, 4});
    Platform::CMaterial material(&copy);
    gl->Device().Blit(&source, copyTarget, material, 0, true);
    SImage image;
    ASSERT_TRUE(gl->Device().ReadPixels(copyTarget, image));
    // Read back top row first; the texture's rows run from the bottom.
    EXPECT_EQ(Pixel(image, 5, 0), glm::ivec4(150, 180, 7, 8));
    // Image row 3 is texture row 0, so green is 0, and column 2 gives red 60. Alpha is the width,
    // 8 / 255 in the shader and 8 as a byte.
    EXPECT_EQ(Pixel(image, 2, 3), glm::ivec4(60, 0, 7, 8));
    gl->Device().Temporaries().ReleaseTemporary(copyTarget);
}

TEST_F(GlGraphicsDeviceTest, ChangedMeshIsUploadedAgainAndTheScreenCanBeRead)
{
    Platform::CMeshRenderer& box = AddBox({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 1.0f});
    // The box primitive is shared, so the test tints a mesh of its own, built from the same
    // vertices and indices.
    auto mesh = std::make_shared<Platform::CMesh>(Platform::CMeshPrimitives::Box()->Vertices(),
                                                  Platform::CMeshPrimitives::Box()->Indices());
    box.SetMesh(mesh);
    const glm::ivec4 white = Centre(Render());
    // The mesh object stays the same and only its contents change, so a device that remembered
    // uploads by address alone would go on drawing white.
    mesh->Tint({0.0f, 1.0f, 0.0f, 1.0f});
    const glm::ivec4 green = Centre(Render());
    EXPECT_GT(white.r, 100);
    EXPECT_LT(green.r, 10);
    EXPECT_GT(green.g, 100);

    // With no target the camera draws to the screen, and ReadPixels() reads the screen when given
    // null. Render() is not used here because it reads the target.
    camera->SetTargetTexture(nullptr);
    world.Step(1.0 / 60.0);
    SImage screen;
    ASSERT_TRUE(gl->Device().ReadPixels(nullptr, screen));
    EXPECT_EQ(screen.Width, kSize);
    EXPECT_EQ(Centre(screen), green) << "the same scene straight on the screen";
}
TEST_F(GlGraphicsDeviceTest, WarmFramesAllocateNothing)
{
    Platform::CObject& unit = world.CreateObject("Unit");
    Platform::CMeshRenderer& body = Platform::CPlaceholderArt::DressUnit(unit, Platform::EArtFamily::Ranged,
                                                                         9, Platform::EArtTeam::Player);
    body.Material()->EnableKeyword("_DISSOLVE");
    Platform::CMaterialPropertyBlock block;
    block.SetFloat(kDissolve, 0.3f);
    // The first frames may allocate while meshes, programs and buffers are set up, so they run
    // before counting starts.
    for (int frame = 0; frame < 3; ++frame)
    {
        body.SetPropertyBlock(block);
        world.Step(1.0 / 60.0);
    }
    PexoraTest::CAllocationCounter allocations;
    for (int frame = 0; frame < 5; ++frame)
    {
        // Setting the block is part of the measured work, as a game would do it each frame during
        // an effect.
        body.SetPropertyBlock(block);
        world.Step(1.0 / 60.0);
    }
    EXPECT_EQ(allocations.Count(), 0u);
}
}  // namespace
