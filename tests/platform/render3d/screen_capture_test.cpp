/*
 * Checks that a screen capture lands as a PNG in the data folder, and that a capture which cannot
 * work leaves nothing behind. The fixture points the process-wide data folder at a temporary one
 * for the length of a test. Failure cases use headless or null devices, while the success case
 * needs a real OpenGL context and is skipped without one.
 */
#include "platform/render3d/screen_capture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/data_folder.h"
#include "platform/render3d/null_graphics_device.h"
#include "tests/common/gl_test_device.h"
#include "tests/common/log_capture.h"
#include "tests/common/png_reader.h"
#include "tests/common/temp_folder.h"

namespace
{
class ScreenCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(Platform::CDataFolder::Set(folder.Path())); }
    // The data folder is static state, so without the reset later tests would still point at a
    // temporary folder that is gone.
    void TearDown() override { Platform::CDataFolder::Reset(); }

    bool Written(const char* name) const { return std::filesystem::exists(folder.Path() / name); }

    PexoraTest::CTempFolder folder;
    PexoraTest::CLogCapture log;
};

TEST_F(ScreenCaptureTest, HeadlessOrWithoutPixelsItFailsAndWritesNothing)
{
    Platform::CHeadlessScreenCapture headless;
    EXPECT_FALSE(headless.Capture("ScreenshotShare.png"));
    Platform::CNullGraphicsDevice device;
    Platform::CDeviceScreenCapture noPixels(device);
    EXPECT_FALSE(noPixels.Capture("ScreenshotShare.png"));
    EXPECT_FALSE(Written("ScreenshotShare.png"));
    // Looking at the whole folder also catches leftovers under another name, such as a partly
    // written file.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(ScreenCaptureTest, NamesThatLeaveTheDataFolderAreRefused)
{
    Platform::CNullGraphicsDevice device;
    Platform::CDeviceScreenCapture capture(device);
    // Only a plain file name is accepted: sub/Shot.png would stay inside the data folder and is
    // refused all the same.
    for (const char* name : {"", "..", "../Shot.png", "sub/Shot.png", "/tmp/Shot.png"})
        EXPECT_FALSE(capture.Capture(name)) << name;
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 5u);
}

TEST_F(ScreenCaptureTest, WindowCaptureSavesTheDrawnFrameAsPng)
{
    const auto gl = PexoraTest::CGlTestDevice::Create(32, 24);
    if (gl == nullptr)
        GTEST_SKIP() << "no OpenGL 3.3 context can be made here";
    // A null target means the window itself, which is what the capture reads.
    gl->Device().SetRenderTarget(nullptr);
    gl->Device().Clear(true, true, {1.0f, 0.0f, 0.0f, 1.0f});
    Platform::CDeviceScreenCapture capture(gl->Device());
    ASSERT_TRUE(capture.Capture("ScreenshotShare.png"));
    const auto image = PexoraTest::ReadPng(folder.Path() / "ScreenshotShare.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width, 32);
    EXPECT_EQ(image->Height, 24);
    // The frame is one even colour, so the first pixel is enough: red 1.0 becomes byte 255 and the
    // other two channels 0.
    EXPECT_EQ(image->Rgba[0], 255);
    EXPECT_EQ(image->Rgba[1], 0);
    EXPECT_EQ(image->Rgba[2], 0);
}
}  // namespace
