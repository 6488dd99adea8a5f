#pragma once

#include <string_view>

namespace Platform
{
class IGraphicsDevice;

// Saves what the screen shows as a PNG file in the persistent data folder (the share image, say).
class IScreenCapture
{
public:
    virtual ~IScreenCapture() = default;
    // fileName is a plain file name ("ScreenshotShare.png"); one with folders or ".." is refused.
    // False (logged) when nothing was written.
    virtual bool Capture(std::string_view fileName) = 0;
};

// Reads the window's back buffer through the graphics device; call it after the frame's last draw.
class CDeviceScreenCapture final : public IScreenCapture
{
public:
    explicit CDeviceScreenCapture(IGraphicsDevice& device) : m_device(device) {}
    bool Capture(std::string_view fileName) override;

private:
    IGraphicsDevice& m_device;
};

// Headless runs have no screen to read: every capture fails and nothing is written.
class CHeadlessScreenCapture final : public IScreenCapture
{
public:
    bool Capture(std::string_view fileName) override;
};
}  // namespace Platform
