/*
 * Runs the audio mixer without a device: tests set up voices, call Mix on a buffer and compare the
 * samples with values worked out by hand. A voice goes through a fixed cycle of acquire, set clip
 * and settings, play, and release, and its state and time can be read at any point. Tables of
 * cases cover gain, resampling and distance, each case with a mixer of its own. The last two tests
 * cover what a device thread relies on: mixing allocates no memory, and voices may change while
 * another thread mixes.
 */
#include "platform/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"
#include "tests/platform/audio_test_clips.h"

namespace
{
using PexoraTest::ConstantClip;
using PexoraTest::RampClip;
using Platform::CAudioMixer;
using Platform::EAudioMixerGroup;
using Platform::EAudioPlayState;
using Platform::EAudioRolloff;
using Platform::SAudioVoiceSettings;

// At 1000 frames per second one output frame is 1 ms, so frame counts turn into seconds easily.
constexpr int kRate = 1000;
constexpr float kHalfDecibels = -6.0206f;  // 20 * log10(0.5)

class AudioMixerTest : public ::testing::Test
{
protected:
    CAudioMixer mixer{{.SampleRate = kRate, .VoiceCapacity = 8}};

    // The clip is set before PlayVoice, since setting one stops the voice and a voice without a
    // clip doesn't start. The caller gets the voice id and may drop it, as the mixer goes away
    // with the fixture.
    uint32_t Start(std::shared_ptr<const Platform::CAudioClip> clip, const SAudioVoiceSettings& settings = {})
    {
        const uint32_t voice = mixer.AcquireVoice().value();
        mixer.SetVoiceClip(voice, std::move(clip));
        mixer.SetVoiceSettings(voice, settings);
        mixer.PlayVoice(voice);
        return voice;
    }

    // Left channel of each rendered frame.
    std::vector<float> Render(size_t frames, std::vector<float>* right = nullptr)
    {
        // The size of this buffer is what tells Mix how many frames to produce.
        std::vector<float> interleaved(frames * CAudioMixer::kOutputChannels);
        mixer.Mix(interleaved);
        std::vector<float> left(frames);
        for (size_t i = 0; i < frames; ++i)
        {
            left[i] = interleaved[i * 2];
            if (right != nullptr)
                right->push_back(interleaved[i * 2 + 1]);
        }
        return left;
    }
};

// One row of the gain table: where the voice is routed, its own volume and the three decibel
// parameters in the order master, music, sfx.
struct SGainCase
{
    const char* Name;
    EAudioMixerGroup Group;
    float Volume;
    float MasterDb;
    float MusicDb;
    float SfxDb;
    float Expected;  // output of a constant 0.5 clip
};

TEST_F(AudioMixerTest, VolumeAndGroupDecibelsScaleTheOutput)
{
    // The expected value is 0.5 * volume * 10^(dB / 20) for every group on the voice's way. Sfx at
    // half feeding a master at half gives 0.5 * 0.5 * 0.5 = 0.125. -80 dB is a factor of 0.0001,
    // so 0.00005 remains, and the tolerance is fine enough to tell that from 0. +20 dB is a factor
    // of 10, and the resulting 5 is cut to 1.
    const SGainCase cases[] = {
        {"flat", EAudioMixerGroup::None, 1.0f, 0.0f, 0.0f, 0.0f, 0.5f},
        {"source volume", EAudioMixerGroup::None, 0.5f, 0.0f, 0.0f, 0.0f, 0.25f},
        {"sfx group", EAudioMixerGroup::Sfx, 1.0f, 0.0f, 0.0f, kHalfDecibels, 0.25f},
        {"music group", EAudioMixerGroup::Music, 1.0f, 0.0f, kHalfDecibels, 0.0f, 0.25f},
        {"music ignores sfx", EAudioMixerGroup::Music, 1.0f, 0.0f, 0.0f, -80.0f, 0.5f},
        {"sfx routes into master", EAudioMixerGroup::Sfx, 1.0f, kHalfDecibels, 0.0f, kHalfDecibels, 0.125f},
        {"no group goes to master", EAudioMixerGroup::None, 1.0f, kHalfDecibels, -80.0f, -80.0f, 0.25f},
        {"master group itself", EAudioMixerGroup::Master, 1.0f, kHalfDecibels, 0.0f, 0.0f, 0.25f},
        {"minus 80 dB is near silence", EAudioMixerGroup::Sfx, 1.0f, 0.0f, 0.0f, -80.0f, 0.00005f},
        {"boost is clipped at full scale", EAudioMixerGroup::None, 1.0f, 20.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const SGainCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A new mixer per case, so that decibels set for one row can't carry over into the next.
        CAudioMixer caseMixer({.SampleRate = kRate, .VoiceCapacity = 1});
        ASSERT_TRUE(caseMixer.SetFloat("MasterVolume", c.MasterDb));
        ASSERT_TRUE(caseMixer.SetFloat("MusicVolume", c.MusicDb));
        ASSERT_TRUE(caseMixer.SetFloat("SfxVolume", c.SfxDb));
        const uint32_t voice = caseMixer.AcquireVoice().value();
        caseMixer.SetVoiceClip(voice, ConstantClip(0.5f, 100, kRate));
        caseMixer.SetVoiceSettings(voice, {.Volume = c.Volume, .Group = c.Group});
        caseMixer.PlayVoice(voice);
        // 20 values are 10 frames, well inside the 100-frame clip, so the end of the clip plays no
        // part.
        std::vector<float> out(20);
        caseMixer.Mix(out);
        for (float sample : out)
            EXPECT_NEAR(sample, c.Expected, 1e-5f);
    }
}

TEST_F(AudioMixerTest, DecibelParametersReadBackClamped)
{
    PexoraTest::CLogCapture log;
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), 0.0f);
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -12.5f));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), -12.5f);
    // Values beyond -80 and 20 are moved to the nearest limit. That counts as success and, as the
    // empty log below shows, goes unreported.
    EXPECT_TRUE(mixer.SetFloat("SfxVolume", -200.0f));
    EXPECT_EQ(mixer.GetFloat("SfxVolume"), -80.0f);
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", 40.0f));
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), 20.0f);
    EXPECT_TRUE(log.Lines().empty());

    // A value that is not a number is refused and the former 20 stays in force.
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", NAN));
    EXPECT_EQ(mixer.GetFloat("MasterVolume"), 20.0f);
    EXPECT_FALSE(mixer.SetFloat("Volume", 0.0f));
    EXPECT_EQ(mixer.GetFloat("Volume"), std::nullopt);
    // Setting and reading the unknown parameter log the same line, one each.
    EXPECT_EQ(log.Count("Audio mixer has no parameter \"Volume\"."), 2u);
    EXPECT_TRUE(log.Contains("\"MasterVolume\" was given a value that is not a number"));
}

TEST_F(AudioMixerTest, VoicesAddUpAndMonoFeedsBothChannels)
{
    Start(ConstantClip(0.25f, 100, kRate));
    const uint32_t stereo = mixer.AcquireVoice().value();
    mixer.SetVoiceClip(stereo,
                       Platform::CAudioClip::FromFloat("Stereo", 2, kRate, {0.5f, -0.5f, 0.5f, -0.5f}));
    // Played without any settings call, so this voice runs on the defaults at full volume.
    mixer.PlayVoice(stereo);
    std::vector<float> right;
    const std::vector<float> left = Render(2, &right);
    // The mono clip adds 0.25 to both sides: 0.25 + 0.5 = 0.75 on the left, 0.25 - 0.5 = -0.25 on
    // the right.
    EXPECT_FLOAT_EQ(left[0], 0.75f);
    EXPECT_FLOAT_EQ(right[0], -0.25f);
}

struct SPitchCase
{
    int ClipRate;
    float Pitch;
    // Clip rate / output rate * pitch: 500 / 1000 * 1 = 0.5, and 2000 / 1000 * 0.5 = 1.
    double Step;  // clip frames per output frame
};

TEST_F(AudioMixerTest, PitchAndClipRateResampleTheClip)
{
    constexpr size_t kClipFrames = 100;
    const SPitchCase cases[] = {{kRate, 1.0f, 1.0},     {kRate, 2.0f, 2.0},     {kRate, 0.5f, 0.5},
                                {kRate / 2, 1.0f, 0.5}, {kRate * 2, 0.5f, 1.0}, {kRate, 1.5f, 1.5}};
    for (const SPitchCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "clip rate " << c.ClipRate << ", pitch " << c.Pitch);
        CAudioMixer caseMixer({.SampleRate = kRate, .VoiceCapacity = 1});
        const uint32_t voice = caseMixer.AcquireVoice().value();
        caseMixer.SetVoiceClip(voice, RampClip(kClipFrames, c.ClipRate));
        caseMixer.SetVoiceSettings(voice, {.Pitch = c.Pitch});
        caseMixer.PlayVoice(voice);

        // Output frames until the cursor passes the clip's end: 100 at step 1, 200 at step 0.5,
        // and 66.7 rounded up to 67 at step 1.5.
        const size_t playedFrames = static_cast<size_t>(std::ceil(kClipFrames / c.Step));
        std::vector<float> out((playedFrames + 10) * 2);
        caseMixer.Mix(out);
        // The ramp formula holds up to the last clip frame, number 99, because beyond it there is
        // no next frame to blend with. At step 0.5 the last output frame compared is 198, which
        // reads exactly 99.
        for (size_t frame = 0; frame + 1 < playedFrames; ++frame)
        {
            const double cursor = frame * c.Step;
            if (cursor > kClipFrames - 1)
                break;
            // Clip frame n has the value n / 100. A cursor between two frames expects the value
            // between them, and picking the nearest frame would miss by up to 0.005, far more than
            // the tolerance.
            ASSERT_NEAR(out[frame * 2], cursor / kClipFrames, 1e-4) << "frame " << frame;
        }
        // The ten extra frames must be exactly silent, not merely quiet, once the clip has run
        // out.
        for (size_t frame = playedFrames; frame < playedFrames + 10; ++frame)
            ASSERT_EQ(out[frame * 2], 0.0f) << "frame " << frame << " after the end";
        EXPECT_EQ(caseMixer.VoiceStatus(voice).State, EAudioPlayState::Stopped);
    }
}

TEST_F(AudioMixerTest, TimeFollowsThePitch)
{
    // 1000 frames at 500 Hz make a clip of 2 s.
    const uint32_t voice = Start(RampClip(1000, 500), {.Pitch = 2.0f});
    Render(100);
    // Pitch 2 on a clip of half the output rate reads one clip frame per output frame.
    EXPECT_NEAR(mixer.VoiceStatus(voice).Time, 100.0 / 500, 1e-9);
    mixer.SetVoiceTime(voice, 1.5);
    EXPECT_NEAR(mixer.VoiceStatus(voice).Time, 1.5, 1e-9);
    mixer.SetVoiceTime(voice, 99.0);
    // A time past the end is held at the last frame: 999 / 500 = 1.998 s.
    EXPECT_NEAR(mixer.VoiceStatus(voice).Time, 999.0 / 500.0, 1e-9);
}

TEST_F(AudioMixerTest, LoopWrapsAndOneShotEnds)
{
    const uint32_t looped = Start(RampClip(100, kRate), {.Loop = true});
    // 250 frames over a 100-frame loop are two full rounds and a half. The last output is clip
    // frame 49, and the cursor then stands at frame 50, which is 0.05 s.
    const std::vector<float> out = Render(250);
    EXPECT_FLOAT_EQ(out[100], out[0]);
    EXPECT_FLOAT_EQ(out[249], 49.0f / 100.0f);
    EXPECT_EQ(mixer.VoiceStatus(looped).State, EAudioPlayState::Playing);
    EXPECT_NEAR(mixer.VoiceStatus(looped).Time, 50.0 / kRate, 1e-9);

    // Changing settings doesn't move the cursor. From frame 50 the voice has 50 frames left, so
    // the 100 rendered next run past its end; it then stops and its time goes back to 0.
    mixer.SetVoiceSettings(looped, {.Loop = false});
    Render(100);
    EXPECT_EQ(mixer.VoiceStatus(looped).State, EAudioPlayState::Stopped);
    EXPECT_EQ(mixer.VoiceStatus(looped).Time, 0.0);
    for (float sample : Render(20))
        EXPECT_EQ(sample, 0.0f);
}

TEST_F(AudioMixerTest, PauseAllHoldsEveryVoiceWhereItWas)
{
    const uint32_t first = Start(RampClip(100, kRate));
    const uint32_t second = Start(RampClip(100, kRate));
    Render(10);
    mixer.SetPaused(true);
    EXPECT_TRUE(mixer.IsPaused());
    for (float sample : Render(50))
        ASSERT_EQ(sample, 0.0f);
    for (uint32_t voice : {first, second})
    {
        // Pausing the mixer is separate from pausing a voice: the voices still count as playing,
        // but their time stands still.
        EXPECT_EQ(mixer.VoiceStatus(voice).State, EAudioPlayState::Playing);
        EXPECT_NEAR(mixer.VoiceStatus(voice).Time, 10.0 / kRate, 1e-9);
    }
    mixer.SetPaused(false);
    // Both voices go on at clip frame 10, so their values of 0.1 add up to 0.2.
    EXPECT_FLOAT_EQ(Render(1)[0], 2 * 10.0f / 100.0f);
}

TEST_F(AudioMixerTest, VoicePauseResumeAndStop)
{
    const uint32_t voice = Start(RampClip(100, kRate));
    Render(10);
    mixer.SetVoicePaused(voice, true);
    EXPECT_EQ(mixer.VoiceStatus(voice).State, EAudioPlayState::Paused);
    EXPECT_EQ(Render(5)[0], 0.0f);
    mixer.SetVoicePaused(voice, false);
    // The five frames rendered during the pause were not skipped in the clip: it goes on at frame
    // 10, whose value is 0.10.
    EXPECT_FLOAT_EQ(Render(1)[0], 0.10f);

    mixer.StopVoice(voice);
    EXPECT_EQ(mixer.VoiceStatus(voice).State, EAudioPlayState::Stopped);
    EXPECT_EQ(mixer.VoiceStatus(voice).Time, 0.0);
    mixer.SetVoicePaused(voice, false);  // a stopped voice does not resume
    EXPECT_EQ(mixer.VoiceStatus(voice).State, EAudioPlayState::Stopped);

    mixer.PlayVoice(voice);
    Render(30);
    mixer.SetVoiceClip(voice, RampClip(100, kRate));  // a new clip stops and rewinds
    EXPECT_EQ(mixer.VoiceStatus(voice).State, EAudioPlayState::Stopped);
    // Taking the clip away is allowed. PlayVoice then has nothing to play and leaves the voice
    // stopped.
    mixer.SetVoiceClip(voice, nullptr);
    mixer.PlayVoice(voice);
    EXPECT_EQ(mixer.VoiceStatus(voice).State, EAudioPlayState::Stopped);
}

// One row of the distance table. Gain is the expected output itself, as the clip played is a
// constant 1.
struct SSpatialCase
{
    const char* Name;
    EAudioRolloff Rolloff;
    float Blend;
    float MinDistance;
    float MaxDistance;
    float Distance;
    float Gain;
};

TEST_F(AudioMixerTest, SpatialBlendAttenuatesByDistanceFromTheListener)
{
    // Logarithmic gain is min / distance with the distance held between min and max: 2 / 8 = 0.25,
    // and 20 with a max of 10 counts as 1 / 10. Linear gain falls from 1 at min to 0 at max: (11 -
    // 6) / (11 - 1) = 0.5. Blend mixes this with full volume, so half blend at linear gain 0 gives
    // 0.5. A max of 2 under a min of 5 counts as 5, so distance 6 is already silent.
    const SSpatialCase cases[] = {
        {"log inside min", EAudioRolloff::Logarithmic, 1.0f, 1.0f, 500.0f, 0.5f, 1.0f},
        {"log at twice min", EAudioRolloff::Logarithmic, 1.0f, 1.0f, 500.0f, 2.0f, 0.5f},
        {"log with larger min", EAudioRolloff::Logarithmic, 1.0f, 2.0f, 500.0f, 8.0f, 0.25f},
        {"log held beyond max", EAudioRolloff::Logarithmic, 1.0f, 1.0f, 10.0f, 20.0f, 0.1f},
        {"linear halfway", EAudioRolloff::Linear, 1.0f, 1.0f, 11.0f, 6.0f, 0.5f},
        {"linear beyond max", EAudioRolloff::Linear, 1.0f, 1.0f, 11.0f, 20.0f, 0.0f},
        {"half blend", EAudioRolloff::Linear, 0.5f, 1.0f, 11.0f, 20.0f, 0.5f},
        {"flat ignores distance", EAudioRolloff::Logarithmic, 0.0f, 1.0f, 500.0f, 100.0f, 1.0f},
        {"no rolloff", EAudioRolloff::None, 1.0f, 1.0f, 500.0f, 100.0f, 1.0f},
        {"max below min counts as min", EAudioRolloff::Linear, 1.0f, 5.0f, 2.0f, 6.0f, 0.0f},
    };
    // Away from the origin, so that distances measured from the origin instead of the listener
    // would give wrong gains.
    const glm::vec3 listener(3.0f, 1.0f, -2.0f);
    for (const SSpatialCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        CAudioMixer caseMixer({.SampleRate = kRate, .VoiceCapacity = 1});
        caseMixer.SetListenerPosition(listener);
        const uint32_t voice = caseMixer.AcquireVoice().value();
        caseMixer.SetVoiceClip(voice, ConstantClip(1.0f, 100, kRate));
        caseMixer.SetVoiceSettings(voice, {.Spatial = {.Blend = c.Blend,
                                                       .MinDistance = c.MinDistance,
                                                       .MaxDistance = c.MaxDistance,
                                                       .Rolloff = c.Rolloff}});
        caseMixer.SetVoicePosition(voice, listener + glm::vec3(0.0f, 0.0f, c.Distance));
        caseMixer.PlayVoice(voice);
        std::vector<float> out(2);
        caseMixer.Mix(out);
        EXPECT_NEAR(out[0], c.Gain, 1e-5f);
        EXPECT_NEAR(out[1], c.Gain, 1e-5f);
    }
}

TEST_F(AudioMixerTest, SettingsAreKeptWithinTheirLimits)
{
    const uint32_t voice = Start(ConstantClip(0.5f, 100, kRate), {.Volume = 3.0f, .Pitch = -1.0f});
    // Volume 3 is cut to 1 and pitch -1 raised to 0, so playback never runs backwards. At pitch 0
    // the voice keeps sounding its current frame and its time doesn't move.
    EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);  // volume 1, pitch 0 holds the first frame
    EXPECT_EQ(mixer.VoiceStatus(voice).Time, 0.0);
    // Values that aren't finite numbers are not clamped but replaced by 1, for volume and pitch
    // alike.
    mixer.SetVoiceSettings(voice, {.Volume = NAN, .Pitch = INFINITY});
    EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
    EXPECT_NEAR(mixer.VoiceStatus(voice).Time, 1.0 / kRate, 1e-9);  // back to pitch 1
}

TEST_F(AudioMixerTest, VoicesRunOutAndComeBack)
{
    std::vector<uint32_t> voices;
    for (int i = 0; i < 8; ++i)
        voices.push_back(mixer.AcquireVoice().value());
    // The fixture's mixer has 8 voices; asking for a ninth gives an empty result and leaves it to
    // the caller to cope.
    EXPECT_EQ(mixer.AcquireVoice(), std::nullopt);

    mixer.SetVoiceClip(voices[3], ConstantClip(0.5f, 100, kRate));
    mixer.PlayVoice(voices[3]);
    mixer.ReleaseVoice(voices[3]);
    EXPECT_EQ(Render(1)[0], 0.0f);  // a released voice falls silent
    EXPECT_EQ(mixer.VoiceStatus(voices[3]).State, EAudioPlayState::None);
    // The released voice is the only free one, so the same id comes back. An id kept after release
    // may therefore soon mean someone else's sound.
    EXPECT_EQ(mixer.AcquireVoice(), voices[3]);
}

TEST_F(AudioMixerTest, MixingAllocatesNothing)
{
    // Mixes looping and one-shot voices with different clip rates and pitches, all with distance
    // gain. 37 frames don't divide the 512-frame block, so loops also wrap in the middle of a
    // block.
    for (int i = 0; i < 8; ++i)
        Start(RampClip(37, kRate / (i + 1)),
              {.Pitch = 0.5f + 0.25f * i, .Loop = i % 2 == 0, .Spatial = {.Blend = 1.0f}});
    std::vector<float> out(512 * CAudioMixer::kOutputChannels);
    mixer.Mix(out);
    // Counting starts after the buffer and a first block, so it covers the steady running that a
    // device thread would see.
    PexoraTest::CAllocationCounter allocations;
    for (int block = 0; block < 20; ++block)
        mixer.Mix(out);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(AudioMixerTest, MainThreadChangesWhileTheDeviceThreadMixes)
{
    std::atomic<bool> done{false};
    // Stands in for the device thread and mixes without a break while the loop below changes
    // voices.
    std::thread device(
        [&]
        {
            std::vector<float> out(256 * CAudioMixer::kOutputChannels);
            while (!done.load())
                mixer.Mix(out);
        });
    // The round number varies clip length, pitch, looping and decibels, and every fifth round
    // leaves the mixer paused.
    for (int round = 0; round < 500; ++round)
    {
        const uint32_t voice = mixer.AcquireVoice().value();
        mixer.SetVoiceClip(voice, RampClip(64 + round % 7, kRate));
        mixer.SetVoiceSettings(voice, {.Pitch = 1.0f + round % 3, .Loop = round % 2 == 0});
        mixer.PlayVoice(voice);
        // Swaps the clip while the other thread may be reading the old one. The test keeps no
        // reference to the old clip, so its lifetime is up to the mixer.
        mixer.SetVoiceClip(voice, ConstantClip(0.1f, 32, kRate));
        mixer.PlayVoice(voice);
        mixer.SetFloat("SfxVolume", -static_cast<float>(round % 40));
        mixer.SetPaused(round % 5 == 0);
        (void)mixer.VoiceStatus(voice);
        // Without this the 8 voices would be used up after eight rounds, and value() would throw
        // in the ninth.
        mixer.ReleaseVoice(voice);
    }
    done = true;
    // The thread uses the mixer and the flag, so it must have ended before either goes away;
    // destroying a std::thread that was not joined ends the program.
    device.join();
    // Silence from a paused mixer would prove nothing. Unpaused, it shows that no released voice
    // still sounds.
    mixer.SetPaused(false);
    EXPECT_EQ(Render(1)[0], 0.0f);
}
}  // namespace
