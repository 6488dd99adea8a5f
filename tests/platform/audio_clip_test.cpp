/*
 * Checks how sound samples become clips, first from samples in memory, then from WAV files, then
 * from the game's own sound files. The in-memory tests fix the sample range and the layouts a clip
 * accepts. The loader tests write small WAV files byte by byte into a folder of their own and read
 * them back through LoadWavClip. The last test walks the shipped sounds and checks their format
 * and length.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/wav_clip_loader.h"
#include "platform/core/format.h"
#include "tests/common/log_capture.h"

namespace
{
using Platform::CAudioClip;
using Platform::LoadWavClip;

TEST(AudioClipTest, Int16SamplesBecomeFloatsInRange)
{
    const std::vector<int16_t> samples{-32768, 0, 16384, 32767};
    // Samples are interleaved, so four of them on two channels are two frames, lasting 2 / 22050
    // s.
    const auto clip = CAudioClip::FromInt16("Pcm", 2, 22050, samples);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Pcm");
    EXPECT_EQ(clip->FrameCount(), 2u);
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0 / 22050);
    // Each value is divided by 32768, so -32768 gives exactly -1 while 32767 stays just below 1.
    // Dividing by a power of two is exact in float here, which is why plain equality works.
    EXPECT_EQ(clip->Samples(), (std::vector<float>{-1.0f, 0.0f, 0.5f, 32767.0f / 32768.0f}));
}

TEST(AudioClipTest, FloatSamplesAreKeptInRange)
{
    const auto clip = CAudioClip::FromFloat("Loud", 1, 8000, {2.0f, -3.0f, NAN, 0.25f});
    ASSERT_NE(clip, nullptr);
    // 2 and -3 are clamped to the ends of the range, and NAN becomes 0. Since NAN equals nothing,
    // not even itself, this comparison would fail if it were passed through.
    EXPECT_EQ(clip->Samples(), (std::vector<float>{1.0f, -1.0f, 0.0f, 0.25f}));
}

TEST(AudioClipTest, UnusableLayoutsAreRefused)
{
    struct SCase
    {
        int Channels;
        int SampleRate;
        size_t Samples;
    };
    // No channels, more than two channels, a rate of 0, and three samples that don't divide into
    // stereo frames. The last case is refused for its sample count, yet the message still names
    // just channels and rate.
    for (const SCase& c : {SCase{0, 22050, 4}, SCase{3, 22050, 6}, SCase{1, 0, 4}, SCase{2, 22050, 3}})
    {
        PexoraTest::CLogCapture log;
        EXPECT_EQ(CAudioClip::FromFloat("Bad", c.Channels, c.SampleRate, std::vector<float>(c.Samples)),
                  nullptr);
        EXPECT_TRUE(log.Contains(Platform::Format(
            "Audio clip \"Bad\" has an unusable layout: {0} channels, {1} Hz", c.Channels, c.SampleRate)));
    }
}

// Gives each test a temporary folder, made before it and removed with its contents after it.
class WavClipLoaderTest : public ::testing::Test
{
protected:
    // The test's name is part of the path, so tests of this fixture running at the same time in
    // separate processes don't delete each other's files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("pexora_wav_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A PCM WAV file with the given raw sample bytes.
    std::string WriteWav(const std::string& name, int channels, int rate, int bits,
                         const std::vector<uint8_t>& data)
    {
        std::vector<uint8_t> bytes;
        // Copies exactly four characters, as chunk ids need; that is why "fmt " is written with
        // its trailing space.
        auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
        // Writes the lowest byte first, as WAV requires whatever the machine's own byte order is:
        // 22050 (0x5622) in four bytes becomes 22 56 00 00.
        auto number = [&](uint32_t value, int size)
        {
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        };
        // Bytes in one frame over all channels: 2 channels * 16 bits / 8 = 4.
        const uint32_t blockAlign = static_cast<uint32_t>(channels * bits / 8);
        text("RIFF");
        // Counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk with its
        // header and 8 for the data header make 36, plus the samples. Eight sample bytes give 44.
        number(static_cast<uint32_t>(36 + data.size()), 4);
        text("WAVE");
        text("fmt ");
        number(16, 4);
        number(1, 2);  // PCM
        number(static_cast<uint32_t>(channels), 2);
        number(static_cast<uint32_t>(rate), 4);
        // Bytes per second, for example 44100 * 4 = 176400 for 16-bit stereo.
        number(static_cast<uint32_t>(rate) * blockAlign, 4);
        number(blockAlign, 2);
        number(static_cast<uint32_t>(bits), 2);
        text("data");
        number(static_cast<uint32_t>(data.size()), 4);
        bytes.insert(bytes.end(), data.begin(), data.end());
        const std::filesystem::path path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed to the loader.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
};

TEST_F(WavClipLoaderTest, Reads16BitMonoAndStereo)
{
    // Little-endian 16384 (0.5) and -16384 (-0.5).
    const std::vector<uint8_t> data{0x00, 0x40, 0x00, 0xC0, 0x00, 0x40, 0x00, 0xC0};
    const auto mono = LoadWavClip(WriteWav("Mono.wav", 1, 22050, 16, data));
    ASSERT_NE(mono, nullptr);
    // The clip takes its name from the file name without folder and extension.
    EXPECT_EQ(mono->Name(), "Mono");
    EXPECT_EQ(mono->Channels(), 1);
    EXPECT_EQ(mono->SampleRate(), 22050);
    EXPECT_EQ(mono->Samples(), (std::vector<float>{0.5f, -0.5f, 0.5f, -0.5f}));

    // The same eight bytes hold four samples, which are now two stereo frames instead of four mono
    // ones.
    const auto stereo = LoadWavClip(WriteWav("Stereo.wav", 2, 44100, 16, data));
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->Channels(), 2);
    EXPECT_EQ(stereo->FrameCount(), 2u);
    EXPECT_EQ(stereo->SampleRate(), 44100);
}

TEST_F(WavClipLoaderTest, Converts8BitSamples)
{
    // 8-bit WAV samples are unsigned with silence at 128: (0 - 128) / 128 = -1 and (192 - 128) /
    // 128 = 0.5.
    const auto clip = LoadWavClip(WriteWav("Byte.wav", 1, 8000, 8, {128, 0, 192}));
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->FrameCount(), 3u);
    EXPECT_NEAR(clip->Samples()[0], 0.0f, 1e-6f);
    EXPECT_NEAR(clip->Samples()[1], -1.0f, 1e-6f);
    EXPECT_NEAR(clip->Samples()[2], 0.5f, 1e-6f);
}

TEST_F(WavClipLoaderTest, MissingOrBrokenFilesAreReported)
{
    const std::string missing = (folder / "Missing.wav").string();
    const std::string broken = (folder / "Broken.wav").string();
    // Starts with the right four letters but has no valid header after them, so checking the first
    // id alone would not be enough to refuse it.
    std::ofstream(broken) << "RIFF but not a wave";
    for (const std::string& path : {missing, broken})
    {
        PexoraTest::CLogCapture log;
        EXPECT_EQ(LoadWavClip(path), nullptr);
        EXPECT_TRUE(log.Contains("Sound file \"" + path + "\" could not be read: ")) << path;
    }
}

TEST(PlaceholderSoundsTest, EverySoundLoadsAsShortMonoClip)
{
    const char* const effects[] = {
        "ButtonClick", "MenuOpen", "MenuClose",   "BuyUnit",           "MergeUnit",      "UnitPlace",
        "UnitPickUp",  "MeleeHit", "RangedShot",  "ProjectileHit",     "UnitDeath",      "BossRoar",
        "BattleStart", "Victory",  "Defeat",      "CoinCollect",       "CrystalCollect", "RewardWheelTick",
        "RewardClaim", "LevelUp",  "UpgradeBuy",  "ChallengeComplete", "Error",          "Whoosh",
        "EggCrack",    "Balloon",  "Notification"};
    auto load = [](const std::string& id)
    {
        const auto clip = LoadWavClip(std::string(PEXORA_RESOURCES_DIR) + "/Audio/" + id + ".wav");
        // A non-fatal check, since GoogleTest's ASSERT macros can't be used in a function that
        // returns a value. The null test below then lets the loop go on to the remaining sounds.
        EXPECT_NE(clip, nullptr) << id;
        if (clip != nullptr)
        {
            EXPECT_EQ(clip->Channels(), 1) << id;
            EXPECT_EQ(clip->SampleRate(), 22050) << id;
        }
        return clip;
    };
    for (const char* id : effects)
    {
        if (const auto clip = load(id))
        {
            // Effects must have some length but last at most one second; the music below must last
            // at least two.
            EXPECT_TRUE(clip->Length() > 0.0 && clip->Length() <= 1.0) << id << " lasts " << clip->Length();
        }
    }
    for (const char* id : {"MusicWorld", "MusicArena"})
    {
        if (const auto clip = load(id))
        {
            EXPECT_GE(clip->Length(), 2.0) << id;
        }
    }
}
}  // namespace
