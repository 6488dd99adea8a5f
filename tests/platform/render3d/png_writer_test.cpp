/*
 * Writes small images to a temporary folder and checks that they read back unchanged, or that bad
 * input is refused with one logged error.
 */
#include "platform/render3d/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/common/log_capture.h"
#include "tests/common/png_reader.h"
#include "tests/common/temp_folder.h"

namespace
{
TEST(PngWriterTest, WritesAnImageThatReadsBackTheSame)
{
    PexoraTest::CTempFolder folder;
    Platform::SImage image{3, 2, {}};
    // The 24 bytes run 0, 10, ... 230 without wrapping, so they all differ and a swapped channel,
    // a flipped row or an altered alpha would show.
    for (int i = 0; i < 3 * 2 * 4; ++i)
        image.Rgba.push_back(static_cast<uint8_t>(i * 10));
    const auto path = folder.Path() / "shot.png";
    ASSERT_TRUE(Platform::WritePng(image, path));
    const auto read = PexoraTest::ReadPng(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width, 3);
    EXPECT_EQ(read->Height, 2);
    EXPECT_EQ(read->Rgba, image.Rgba);
}

TEST(PngWriterTest, NothingToWriteOrNowhereToWriteIsRefusedWithAMessage)
{
    PexoraTest::CTempFolder folder;
    PexoraTest::CLogCapture log;
    EXPECT_FALSE(Platform::WritePng({}, folder.Path() / "empty.png"));
    // A 2 x 2 image needs 2 * 2 * 4 = 16 bytes and this one has 3.
    EXPECT_FALSE(Platform::WritePng({2, 2, std::vector<uint8_t>(3)}, folder.Path() / "short.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "empty.png"));
    EXPECT_FALSE(Platform::WritePng({1, 1, {1, 2, 3, 4}}, folder.Path() / "missing" / "shot.png"));
    EXPECT_EQ(log.Lines(Platform::ELogLevel::Error).size(), 3u);
}
}  // namespace
