/*
 * Draws a tinted panel with a label through the real OpenGL renderer and reads pixels back to see
 * that they reached the window. The window must be created first, since the renderer needs its
 * context, and the interface system takes both. One poll and one world step draw the frame; the
 * pixels are read before it is presented.
 */
#include "platform/ui_render/gl_ui_renderer.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include "platform/object/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui_render/placeholder_sprites.h"
#include "platform/window/sdl_window.h"
#include "tests/common/gl_window.h"

namespace
{
// Reads one pixel of the back buffer, before the frame is presented. [Units: drawable pixels]
glm::u8vec4 ReadPixel(int x, int y)
{
    // The header supplies only the type here; the function itself is looked up at run time.
    // Coordinates count from the lower left, as OpenGL does.
    const auto readPixels = reinterpret_cast<decltype(&glReadPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
    glm::u8vec4 pixel(0);
    readPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

TEST(GlUiRendererTest, DrawsAPanelIntoTheWindow)
{
    if (!PexoraTest::CanOpenGlWindow())
        GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    Platform::CWorld world;
    auto window = Platform::CSdlWindow::Create();
    ASSERT_TRUE(window);
    auto renderer = Platform::CGlUiRenderer::Create(Platform::CUiResources::Load());
    ASSERT_TRUE(renderer);
    Platform::CUiSystem ui(world, *window, *renderer);

    auto* canvas = world.CreateObject("Canvas").AddComponent<Platform::CCanvas>();
    Platform::CObject& panelObject = world.CreateObject("Panel", &canvas->Object());
    auto* panel = panelObject.AddComponent<Platform::CImage>();
    panel->RectTransform()->SetSizeDelta({800.0f, 600.0f});
    panel->SetSprite(Platform::SpriteId(Platform::EPlaceholderSprite::Panel));
    panel->SetType(Platform::EImageType::Sliced);
    panel->SetColor({0.0f, 0.8f, 0.2f, 1.0f});
    Platform::CObject& labelObject = world.CreateObject("Label", &panelObject);
    auto* label = labelObject.AddComponent<Platform::CText>();
    label->RectTransform()->SetSizeDelta({600.0f, 100.0f});
    label->SetText("Příliš žluťoučký kůň");

    window->Poll();
    world.Step(1.0 / 60.0);
    // A sliced panel takes up to nine quads, so more than nine means that glyphs were drawn as
    // well.
    ASSERT_GT(ui.DrawList().Quads().size(), 9u);
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
    // Off the label, inside the panel: the panel's green.
    const glm::u8vec4 inside = ReadPixel(width / 2, height / 2 + height / 8);
    EXPECT_LT(inside.r, 20);
    EXPECT_GT(inside.g, 190);
    EXPECT_LT(inside.b, 70);
    // Outside the panel the background stays.
    const glm::u8vec4 outside = ReadPixel(2, 2);
    EXPECT_LT(outside.g, 100);
    window->Present();
}
}  // namespace
