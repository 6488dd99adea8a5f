/*
 * Checks loading clips by name and how clip settings pick a clip and start it on a source. The
 * library is asked by bare file name and keeps what it loaded; the settings go through it to turn
 * their names into clips.
 */
#include "engine/foundation/audio/audio_clip_settings.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/foundation/audio/audio_clip_library.h"
#include "platform/audio/audio_source.h"
#include "tests/common/log_capture.h"
#include "tests/engine/foundation/audio/audio_test_fixture.h"

namespace
{
using VelmoEngine::CAudioClipLibrary;
using VelmoEngine::CAudioClipSettings;

class AudioClipSettingsTest : public PexoraTest::AudioTest
{
};

TEST_F(AudioClipSettingsTest, ClipsAreReadOnceFromTheSoundFolder)
{
    const auto first = CAudioClipLibrary::Load(kOneSecond);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->Length(), 1.0);
    // The same pointer comes back, so the second load was served from the cache.
    EXPECT_EQ(CAudioClipLibrary::Load(kOneSecond), first);

    PexoraTest::CLogCapture log;
    // Paths, drive prefixes, empty names and dot names are turned away, which keeps loads inside
    // the sound folder; each one is logged, hence 5.
    for (const char* name : {"../OneSecond", "Audio/OneSecond", "C:OneSecond", "", ".."})
        EXPECT_EQ(CAudioClipLibrary::Load(name), nullptr) << name;
    EXPECT_EQ(log.Count("is not a file name"), 5u);
}

TEST_F(AudioClipSettingsTest, RandomClipIsNoneTheOnlyOrAnyOfThem)
{
    WriteWav("Short", 100);
    WriteWav("Long", 2000);
    CAudioClipSettings settings;
    EXPECT_EQ(settings.GetRandomClip(), nullptr);
    settings.clips = {"Short"};
    EXPECT_EQ(settings.GetRandomClip()->Name(), "Short");
    settings.clips = {"Short", kOneSecond, "Long"};
    std::set<std::string> seen;
    // With even odds, 200 draws miss one of three clips with a chance far too small to matter.
    for (int i = 0; i < 200; ++i)
        seen.insert(settings.GetRandomClip()->Name());
    EXPECT_EQ(seen, (std::set<std::string>{"Short", kOneSecond, "Long"}));
    ASSERT_EQ(settings.Clips().size(), 3u);
    EXPECT_EQ(settings.Clips()[2]->Name(), "Long");
}

TEST_F(AudioClipSettingsTest, PlayStartsTheClipWithItsSettings)
{
    auto* source = world.CreateObject("Source").AddComponent<Platform::CAudioSource>();
    CAudioClipSettings settings;
    settings.clips = {kOneSecond};
    // Equal ends turn a random range into a fixed value that can be checked. The -1 passed to Play
    // below means no duration of its own.
    settings.volume = {0.3f, 0.3f};
    settings.pitch = {1.5f, 1.5f};
    ASSERT_TRUE(settings.Play(*source, Platform::EAudioMixerGroup::Sfx, true, -1.0f));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_EQ(source->OutputGroup(), Platform::EAudioMixerGroup::Sfx);

    // A duration of its own stretches the clip to it, whatever the pitch range.
    ASSERT_TRUE(settings.Play(*source, Platform::EAudioMixerGroup::Music, false, 4.0f));
    // One second of sound spread over 4 seconds needs pitch 1 / 4; the configured 1.5 is not
    // applied.
    EXPECT_FLOAT_EQ(source->Pitch(), 0.25f);

    settings.clips.clear();
    // With no clip to choose, Play reports failure.
    EXPECT_FALSE(settings.Play(*source, Platform::EAudioMixerGroup::Music, false, -1.0f));
}
}  // namespace
