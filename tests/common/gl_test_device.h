#pragma once

#include <memory>

#include "platform/render3d/gl_graphics_device.h"
#include "platform/window/sdl_window.h"

namespace PexoraTest
{
// A small window with the 3D device drawing into it, for tests that read pixels back. The device
// goes before the window, whose context holds its textures.
class CGlTestDevice
{
public:
    // Null when no OpenGL 3.3 window can be opened here.
    static std::unique_ptr<CGlTestDevice> Create(int width = 64, int height = 48);
    ~CGlTestDevice();

    Platform::CGlGraphicsDevice& Device() { return *m_device; }
    Platform::CSdlWindow& Window() { return *m_window; }

private:
    CGlTestDevice() = default;

    std::unique_ptr<Platform::CSdlWindow> m_window;
    std::unique_ptr<Platform::CGlGraphicsDevice> m_device;
};
}  // namespace PexoraTest
