/*
 * Sets up audio tests on a silent device, with a world to step and a folder of generated WAV
 * clips, and layers a ready controller on top. A test asks the controller for a sound, the lookup
 * goes to a map the test can edit, and the clip name found there leads to the file the fixture
 * wrote. Frames then moves the world forward in steps the test chooses.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/foundation/audio/audio_controller_base.h"
#include "platform/audio/audio_device.h"
#include "platform/files/resource_files.h"
#include "platform/object/world.h"
#include "tests/common/temp_folder.h"

namespace PexoraTest
{
enum class ETestSound : int32_t
{
    None = 0,
    Shot = 1,
    Theme = 2,
    Ambience = 3,
    // AudioControllerTest adds no config for this value, so looking it up there returns null.
    Unknown = 4,
};

class CTestSoundConfig : public VelmoEngine::CConfigAudioClipBase<ETestSound>
{
};

// A game's controller in miniature: its configs are made by the test.
class CTestAudioController : public VelmoEngine::CAudioControllerBase<ETestSound, CTestSoundConfig>
{
public:
    // Map nodes stay in place, so pointers from GetAudioClip and references from AddSound survive
    // later additions, but not erasing that sound.
    std::map<ETestSound, CTestSoundConfig> configs;

    const CTestSoundConfig* GetAudioClip(ETestSound sound) const override
    {
        auto it = configs.find(sound);
        return it != configs.end() ? &it->second : nullptr;
    }
};

// A silent device, a world and a resources folder whose "Audio/OneSecond.wav" lasts 1 s.
class AudioTest : public ::testing::Test
{
protected:
    static constexpr int kRate = 1000;  // [Units: Hz]
    static constexpr const char* kOneSecond = "OneSecond";

    AudioTest()
    {
        // The folder must exist before WriteWav, because an output stream creates a file but no
        // directories.
        std::filesystem::create_directories(resources.Path() / "Audio");
        WriteWav(kOneSecond, kRate);
        Platform::CResourceFiles::SetRoot(resources.Path());
    }
    // Runs before the members are destroyed, so the static root lets go of the folder while
    // resources still exists.
    ~AudioTest() override { Platform::CResourceFiles::SetRoot({}); }

    // A mono 16-bit clip of frames samples at kRate.
    void WriteWav(const std::string& name, uint32_t frames) const
    {
        std::vector<uint8_t> bytes;
        // Copies exactly four characters, which is why "fmt " needs its trailing space.
        auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
        auto number = [&](uint32_t value, int size)
        {
            // WAV numbers are little-endian: 1000 in four bytes becomes E8 03 00 00.
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        };
        // Two bytes per mono sample: 1000 frames make 2000 data bytes, and the RIFF size becomes
        // 2036.
        const uint32_t dataSize = frames * 2;
        text("RIFF");
        number(36 + dataSize, 4);
        text("WAVE");
        text("fmt ");
        number(16, 4);
        number(1, 2);  // PCM
        number(1, 2);  // mono
        number(kRate, 4);
        number(kRate * 2, 4);
        number(2, 2);
        number(16, 2);
        text("data");
        number(dataSize, 4);
        for (uint32_t i = 0; i < frames; ++i)
            number(8192, 2);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // return.
        std::ofstream(resources.Path() / "Audio" / (name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void Frames(int count, double seconds)
    {
        // The time is per step: Frames(10, 0.1) advances one second in ten steps.
        for (int i = 0; i < count; ++i)
            world.Step(seconds);
    }

    // The device outlives the world, as in the game.
    Platform::CAudioDevice device{
        {.Backend = Platform::EAudioBackend::Silent, .SampleRate = kRate, .VoiceCapacity = 64}};
    CTempFolder resources;
    Platform::CWorld world;
};

// An initialised controller with one effect, one music sound and one sound of no type.
class AudioControllerTest : public AudioTest
{
protected:
    AudioControllerTest()
    {
        AddSound(ETestSound::Shot, VelmoEngine::EAudioType::Sfx);
        AddSound(ETestSound::Theme, VelmoEngine::EAudioType::Music);
        AddSound(ETestSound::Ambience, VelmoEngine::EAudioType::None);
        controller->Init();
    }

    CTestSoundConfig& AddSound(ETestSound id, VelmoEngine::EAudioType type)
    {
        // A repeated id reuses its entry: these three fields are overwritten and the others keep
        // their values.
        CTestSoundConfig& config = controller->configs[id];
        config.id = id;
        config.audioClipType = type;
        config.clips = {kOneSecond};
        return config;
    }

    // Another controller with the same sounds.
    template <typename TController = CTestAudioController>
    TController& MakeController(int poolSize, Platform::CObject* holder = nullptr)
    {
        auto* made = world.CreateObject("Controller").AddComponent<TController>();
        // Configs are copied, so later edits to one controller's sounds do not reach the other.
        // They and the pool settings are set before Init runs.
        made->configs = controller->configs;
        made->poolSize = poolSize;
        made->poolHolder = holder;
        made->Init();
        return *made;
    }

    static bool IsRefused(VelmoEngine::IAudioSourceHandler& handle)
    {
        // A refusal is recognised by the address of the shared dummy, not by its state.
        return &handle == &CTestAudioController::DummyHandler();
    }
    static VelmoEngine::CAudioSourceWrapper& Wrapper(VelmoEngine::IAudioSourceHandler& handle)
    {
        // The reference cast throws std::bad_cast for a handle of another type, so a wrong handle
        // fails the test at once.
        return dynamic_cast<VelmoEngine::CAudioSourceWrapper&>(handle);
    }

    // Declared before controller, whose initialiser uses it; both are ready when the constructor
    // body adds sounds.
    Platform::CObject& controllerObject = world.CreateObject("Audio");
    CTestAudioController* controller = controllerObject.AddComponent<CTestAudioController>();
};
}  // namespace PexoraTest
