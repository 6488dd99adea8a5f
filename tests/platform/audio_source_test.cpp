/*
 * Checks the audio source component from the outside: objects in a world get sources, and the
 * silent device is rendered by hand to hear what they play. A source takes a voice of the device's
 * mixer when it is made, and clip, settings and position reach that voice through it. Rendering
 * moves playback on, while world.Step follows changes to objects, so tests use whichever one they
 * need. The last test makes a source with no device at all.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"
#include "tests/platform/audio_test_clips.h"

namespace
{
using PexoraTest::ConstantClip;
using Platform::CAudioSource;

// The same rate is used for the device and the clips, so at pitch 1 one rendered frame is one clip
// frame, or 1 ms.
constexpr int kRate = 1000;

class AudioSourceTest : public ::testing::Test
{
protected:
    // The device outlives the world, as in the game.
    Platform::CAudioDevice device{
        {.Backend = Platform::EAudioBackend::Silent, .SampleRate = kRate, .VoiceCapacity = 4}};
    // Members are destroyed in reverse order, so standing after the device makes the world and its
    // sources go first, while their voices still exist.
    Platform::CWorld world;

    // By default a constant clip of 100 frames, 0.1 s long. The source returned belongs to its
    // object in the world and is valid only as long as that object.
    CAudioSource& MakeSource(const char* name, float value = 0.5f, size_t frames = 100)
    {
        auto* source = world.CreateObject(name).AddComponent<CAudioSource>();
        source->SetClip(ConstantClip(value, frames, kRate));
        return *source;
    }

    // Left channel of the first rendered frame after rendering frames.
    float Level(size_t frames = 1)
    {
        // Rendering also moves playback on by the given number of frames, so each call to Level
        // changes the time of playing sources.
        const auto out = device.SilentBackend()->Render(frames);
        return out[0];
    }
};

TEST_F(AudioSourceTest, PlaysItsClipThroughTheDeviceUntilItEnds)
{
    CAudioSource& source = MakeSource("Shot");
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Clip value 0.5 at volume 0.5. The 40 frames rendered leave the time at 0.04 s, and the 60
    // that follow reach the end of the clip.
    EXPECT_FLOAT_EQ(Level(40), 0.25f);
    EXPECT_NEAR(source.Time(), 0.04, 1e-9);
    device.SilentBackend()->Render(60);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Level(), 0.0f);
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourcesStopAndRefuseToPlay)
{
    CAudioSource& source = MakeSource("Pooled");
    source.Play();
    // Disabling stops a sound that is already playing, besides refusing new ones.
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    {
        PexoraTest::CLogCapture log;
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_TRUE(log.Contains("Audio source \"Pooled\" is disabled and cannot play."));
    }
    source.SetEnabled(true);
    source.Play();
    // Making the object inactive has the same effect as disabling the component: the sound stops
    // and Play is refused.
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndNewClipStops)
{
    CAudioSource& source = MakeSource("Music");
    source.SetLoop(true);
    source.Play();
    device.SilentBackend()->Render(30);
    source.Pause();
    // A paused source reports that it is not playing, though it keeps its place: the 30 frames
    // rendered meanwhile don't count, and it resumes at 0.03 s.
    EXPECT_FALSE(source.IsPlaying());
    device.SilentBackend()->Render(30);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.03, 1e-9);
    // From 0.09 s, 20 frames lead to 0.11 s. The clip is 0.1 s long, so the loop brings the time
    // round to 0.01 s.
    source.SetTime(0.09);
    device.SilentBackend()->Render(20);
    EXPECT_NEAR(source.Time(), 0.01, 1e-9);  // looped around

    // Replacing the clip stops even a looping source; it has to be played again.
    source.SetClip(ConstantClip(0.1f, 10, kRate));
    EXPECT_FALSE(source.IsPlaying());
    PexoraTest::CLogCapture log;
    source.SetClip(nullptr);
    source.Play();
    EXPECT_TRUE(log.Contains("Audio source \"Music\" has no clip to play."));
}

TEST_F(AudioSourceTest, SettingsReadBackWithinTheirLimits)
{
    CAudioSource& source = MakeSource("Limits");
    source.SetVolume(2.0f);
    source.SetPitch(-1.0f);
    source.SetSpatialBlend(1.5f);
    source.SetMinDistance(4.0f);
    // Lies below the minimum of 4 set just before, so it reads back as 4: the maximum never falls
    // under the minimum here.
    source.SetMaxDistance(2.0f);
    source.SetOutputGroup(Platform::EAudioMixerGroup::Sfx);
    source.SetRolloff(Platform::EAudioRolloff::Linear);
    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(source.Pitch(), 0.0f);
    EXPECT_EQ(source.SpatialBlend(), 1.0f);
    EXPECT_EQ(source.MaxDistance(), 4.0f);
    EXPECT_EQ(source.OutputGroup(), Platform::EAudioMixerGroup::Sfx);
    EXPECT_EQ(source.Rolloff(), Platform::EAudioRolloff::Linear);
}

TEST_F(AudioSourceTest, SpatialSoundFollowsItsObjectAndTheListener)
{
    Platform::CObject& ears = world.CreateObject("Camera");
    ears.AddComponent<Platform::CAudioListener>();
    Platform::CObject& unit = world.CreateObject("Unit");
    unit.Transform().SetPosition({2.0f, 0.0f, 0.0f});
    CAudioSource& source = MakeSource("Hit", 1.0f, 1000);
    // The sound hangs on the unit, so moving the unit has to move the sound too.
    source.Object().SetParent(&unit, false);
    source.SetSpatialBlend(1.0f);
    source.Play();
    // The unit is 2 away from the listener, which gives 1 / 2. No step has run yet, so Play itself
    // must already use the right position.
    EXPECT_FLOAT_EQ(Level(), 0.5f);

    unit.Transform().SetPosition({4.0f, 0.0f, 0.0f});
    world.Step(0.016);
    // Distance 4 gives 1 / 4.
    EXPECT_FLOAT_EQ(Level(), 0.25f);

    // Now the listener moves instead, to a distance of 1 from the unit, where the sound has its
    // full volume again.
    ears.Transform().SetPosition({4.0f, 0.0f, 1.0f});
    world.Step(0.016);
    EXPECT_FLOAT_EQ(Level(), 1.0f);
}

TEST_F(AudioSourceTest, GroupsAndPauseAllReachSources)
{
    CAudioSource& source = MakeSource("Theme");
    source.SetOutputGroup(Platform::EAudioMixerGroup::Music);
    source.Play();
    device.Mixer().SetFloat("MusicVolume", -6.0206f);
    // -6.0206 dB halves the 0.5 of the clip. This call renders one frame, which is the 0.001 s
    // found at the end.
    EXPECT_NEAR(Level(), 0.25f, 1e-5f);
    device.Mixer().SetPaused(true);
    EXPECT_EQ(Level(10), 0.0f);
    // Unlike the source's own Pause, pausing the mixer leaves the source reporting that it plays.
    // The ten frames rendered meanwhile don't move its time.
    EXPECT_TRUE(source.IsPlaying());
    device.Mixer().SetPaused(false);
    EXPECT_NEAR(source.Time(), 0.001, 1e-9);
}

TEST_F(AudioSourceTest, DestroyedSourcesGiveTheirVoiceBack)
{
    std::vector<CAudioSource*> sources;
    // Takes all four voices of the device. None of these sources plays, so a voice is held from
    // creation on, not just while sounding.
    for (int i = 0; i < 4; ++i)
        sources.push_back(&MakeSource("Pool"));
    {
        PexoraTest::CLogCapture log;
        // The fifth source finds no voice. It says so once when created and remains usable, but
        // its Play has no effect.
        CAudioSource& extra = MakeSource("Extra");
        EXPECT_EQ(log.Lines(), std::vector<std::string>{
                                   "Audio source \"Extra\" stays silent: all 4 audio voices are in use."});
        extra.Play();
        EXPECT_FALSE(extra.IsPlaying());
    }
    // Frees a single voice. The other three sources keep theirs, so the replacement can play only
    // with the one given back.
    world.Destroy(&sources[0]->Object());
    world.Step(0.016);
    CAudioSource& replacement = MakeSource("Replacement");
    replacement.Play();
    EXPECT_TRUE(replacement.IsPlaying());
}

TEST(AudioSourceWithoutDeviceTest, StaysSilentAndSaysSoOnce)
{
    Platform::CWorld world;
    PexoraTest::CLogCapture log;
    // Made with no device alive, so there is no mixer to take a voice from. The calls below must
    // neither crash nor add a second log line.
    auto* source = world.CreateObject("Lonely").AddComponent<CAudioSource>();
    source->SetClip(ConstantClip(0.5f, 10, kRate));
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    // Settings are readable without a voice, so the source keeps them itself.
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Audio source \"Lonely\" has no audio device and stays silent."));
}
}  // namespace
