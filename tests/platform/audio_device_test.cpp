/*
 * Checks which backend an audio device ends up with and that it can be reached while it exists.
 * The silent backend is rendered by hand, while the SDL one pulls sound on its own thread. Tests
 * that touch SDL first choose its driver through the environment, so they need no real sound card.
 * That choice has to be made before the device is created and is undone after the device is gone.
 */
#include "platform/audio/audio_device.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio/silent_audio_backend.h"
#include "tests/common/log_capture.h"
#include "tests/platform/audio_test_clips.h"

namespace
{
using Platform::CAudioDevice;
using Platform::EAudioBackend;

// Points SDL at one audio driver for the life of the test, then puts the old choice back.
class CScopedAudioDriver
{
public:
    explicit CScopedAudioDriver(const char* driver)
    {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid after setenv.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            m_previous = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~CScopedAudioDriver()
    {
        if (m_previous)
            setenv("SDL_AUDIODRIVER", m_previous->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty when the variable was not set at all, so the destructor can remove it instead of
    // leaving an empty value behind.
    std::optional<std::string> m_previous;
};

TEST(AudioDeviceTest, SilentDeviceIsCurrentWhileItLives)
{
    EXPECT_EQ(CAudioDevice::Current(), nullptr);
    {
        CAudioDevice device({.Backend = EAudioBackend::Silent, .SampleRate = 22050});
        EXPECT_EQ(CAudioDevice::Current(), &device);
        EXPECT_EQ(device.Backend(), EAudioBackend::Silent);
        EXPECT_EQ(device.Mixer().SampleRate(), 22050);
        ASSERT_NE(device.SilentBackend(), nullptr);
        // 64 frames of two channels are 128 samples.
        EXPECT_EQ(device.SilentBackend()->Render(64).size(), 128u);
    }
    EXPECT_EQ(CAudioDevice::Current(), nullptr);
}

TEST(AudioDeviceTest, FallsBackToSilentWhenTheSoundCardCannotOpen)
{
    // No SDL driver has this name, so opening the device fails on any machine.
    CScopedAudioDriver driver("no-such-driver");
    PexoraTest::CLogCapture log;
    CAudioDevice device({.Backend = EAudioBackend::Sdl});
    EXPECT_EQ(device.Backend(), EAudioBackend::Silent);
    EXPECT_NE(device.SilentBackend(), nullptr);
    EXPECT_EQ(log.Count("Audio device could not be opened ("), 1u);
}

TEST(AudioDeviceTest, SdlDeviceMixesOnItsOwnThread)
{
    // SDL's dummy driver throws the sound away but still asks for it at a steady pace, which is
    // all this test needs.
    CScopedAudioDriver driver("dummy");
    CAudioDevice device({.Backend = EAudioBackend::Sdl, .SampleRate = 44100, .BlockFrames = 256});
    ASSERT_EQ(device.Backend(), EAudioBackend::Sdl);
    EXPECT_EQ(device.SilentBackend(), nullptr);
    Platform::CAudioMixer& mixer = device.Mixer();
    const uint32_t voice = mixer.AcquireVoice().value();
    mixer.SetVoiceClip(voice, PexoraTest::ConstantClip(0.5f, 4410, 44100));
    // The clip lasts only 0.1 s. Looping keeps the voice playing however late the test thread gets
    // to look at it.
    mixer.SetVoiceSettings(voice, {.Loop = true});
    mixer.PlayVoice(voice);
    // The device thread moves the voice on by itself; the test's own timeout guards the wait.
    while (mixer.VoiceStatus(voice).Time == 0.0)
        SDL_Delay(1);
    EXPECT_EQ(mixer.VoiceStatus(voice).State, Platform::EAudioPlayState::Playing);
}
}  // namespace
