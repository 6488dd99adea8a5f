/*
 * Follows a sound id through the audio controller: to its record and clips, to the refusal of an
 * id without a record, and to a pooled source that plays it. The resources must be loaded before
 * the controller is created on them and initialised. Sources are counted by type in the pool,
 * because effects are not tracked by id.
 */
#include <gtest/gtest.h>

#include "game/model/audio/audio_controller.h"
#include "game/model/config/resources.h"
#include "platform/audio/audio_device.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Pexora;

// The game's audio controller on the shipped sound table and clips, through a silent device.
class AudioControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::CObject& root = world.CreateObject("BaseGame");
        resources = world.CreateObject("Resources", &root).AddComponent<CResources>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null controller.
        ASSERT_TRUE(resources->Init().IsOk());
        audio = world.CreateObject("AudioController", &root).AddComponent<CAudioController>(*resources);
        audio->Init();
    }

    int SourcesPlaying(VelmoEngine::EAudioType type) const
    {
        int count = 0;
        // A source that is back in the pool is left out by IsInUse, whatever type it reports.
        for (VelmoEngine::CAudioSourceWrapper* source : audio->AudioSourcePool()->GetAllAudioSources())
            if (source->IsInUse() && source->CurrentlyPlaying() == type)
                ++count;
        return count;
    }

    // The device outlives the world, as in the game.
    Platform::CAudioDevice device{{.Backend = Platform::EAudioBackend::Silent}};
    // Members are destroyed in reverse order, so this has to stay below the device.
    Platform::CWorld world;
    CResources* resources = nullptr;
    CAudioController* audio = nullptr;
};

TEST_F(AudioControllerTest, EverySoundIdFindsItsRecordWithClips)
{
    for (const SEnumEntry<EAudio>& entry : EnumEntries<EAudio>())
    {
        // None has no record by design of the lookup; the next test covers it.
        if (entry.Value == EAudio::None)
            continue;
        const CConfigAudioClip* config = audio->GetAudioClip(entry.Value);
        ASSERT_NE(config, nullptr) << entry.Name;
        EXPECT_EQ(config->Id(), entry.Value);
        EXPECT_FALSE(config->clips.empty()) << entry.Name;
        for (const auto& clip : config->Clips())
            EXPECT_NE(clip, nullptr) << entry.Name << " has a clip that cannot be read";
    }
}

TEST_F(AudioControllerTest, ASoundWithoutARecordIsLoggedAndRefused)
{
    PexoraTest::CLogCapture log;
    EXPECT_EQ(audio->GetAudioClip(EAudio::None), nullptr);
    // Counted before PlayClip gets the same id, so a second message from that call cannot disturb
    // the count.
    EXPECT_EQ(log.Count("Config with None is not present"), 1u);
    // A refused sound gives the shared dummy handler instead of null, and comparing addresses
    // tells it from a real one.
    EXPECT_EQ(&audio->PlayClip(EAudio::None), &CAudioController::DummyHandler());
}

TEST_F(AudioControllerTest, EffectsAndMusicPlayOnPooledSources)
{
    audio->Play(EAudio::Whoosh);
    EXPECT_EQ(SourcesPlaying(VelmoEngine::EAudioType::Sfx), 1);
    EXPECT_FALSE(audio->IsPlaying(EAudio::Whoosh)) << "effects are not tracked";

    VelmoEngine::IAudioSourceHandler& music = audio->PlayClip(EAudio::AmbientMenuMusic, true);
    EXPECT_NE(&music, &CAudioController::DummyHandler());
    EXPECT_TRUE(audio->IsPlaying(EAudio::AmbientMenuMusic));
    // Counting by type keeps the effect started above out of this number.
    EXPECT_EQ(SourcesPlaying(VelmoEngine::EAudioType::Music), 1);
}
}  // namespace
