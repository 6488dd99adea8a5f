/*
 * Builds the window and then the graphics device on top of it, giving up with null at the first
 * step that fails.
 */
#include "tests/common/gl_test_device.h"

#include "tests/common/gl_window.h"

namespace PexoraTest
{
std::unique_ptr<CGlTestDevice> CGlTestDevice::Create(int width, int height)
{
    if (!CanOpenGlWindow())
        return nullptr;
    std::unique_ptr<CGlTestDevice> test(new CGlTestDevice());
    Platform::SWindowSettings settings;
    settings.Width = width;
    settings.Height = height;
    settings.Resizable = false;
    settings.VSync = false;
    test->m_window = Platform::CSdlWindow::Create(settings);
    if (!test->m_window)
        return nullptr;
    test->m_device = Platform::CGlGraphicsDevice::Create();
    if (!test->m_device)
        return nullptr;
    return test;
}

CGlTestDevice::~CGlTestDevice()
{
    // Reset by hand to fix the order: the device's OpenGL objects must go while the window's
    // context still exists.
    m_device.reset();
    m_window.reset();
}
}  // namespace PexoraTest
