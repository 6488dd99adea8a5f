#include "engine/foundation/audio/audio_source_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/foundation/audio/audio_clip_library.h"
#include "tests/engine/foundation/audio/audio_test_fixture.h"

namespace
{
using VelmoEngine::CAudioSourcePool;
using VelmoEngine::CAudioSourceWrapper;

class AudioSourcePoolTest : public PexoraTest::AudioTest
{
protected:
    Platform::CObject& holder = world.CreateObject("Holder");
    std::vector<CAudioSourceWrapper*> announced;
    CAudioSourcePool pool{holder, 3, [this](CAudioSourceWrapper& added) { announced.push_back(&added); }};

    // Gives the wrapper a clip, as playing does, so that it is in use.
    void Occupy(CAudioSourceWrapper& wrapper)
    {
        wrapper.Source()->SetClip(VelmoEngine::CAudioClipLibrary::Load(kOneSecond));
    }
    size_t IndexOf(const CAudioSourceWrapper& wrapper) const
    {
        const std::vector<CAudioSourceWrapper*> all = pool.GetAllAudioSources();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == &wrapper)
                return i;
        return all.size();
    }
};

TEST_F(AudioSourcePoolTest, SourcesWaitDisabledAndFlatUnderTheHolder)
{
    ASSERT_NE(pool.Timer(), nullptr);
    EXPECT_EQ(pool.Timer()->Object().Name(), "AudioSourcePoolSharedTimer");
    EXPECT_EQ(pool.Timer()->Object().Parent(), &holder);
    const std::vector<CAudioSourceWrapper*> all = pool.GetAllAudioSources();
    ASSERT_EQ(all.size(), 3u);
    for (CAudioSourceWrapper* wrapper : all)
    {
        EXPECT_EQ(wrapper->Object().Name(), "AudioSourcePooledObject");
        EXPECT_EQ(wrapper->Object().Parent(), &holder);
        EXPECT_FALSE(wrapper->Source()->Enabled());
        EXPECT_FLOAT_EQ(wrapper->Source()->SpatialBlend(), 0.0f);
        EXPECT_FALSE(wrapper->IsInUse());
    }
    EXPECT_TRUE(announced.empty());  // the first sources are the owner's to register
}

TEST_F(AudioSourcePoolTest, SearchStartsAfterTheLastTakenAndPassesItOver)
{
    // Free sources are handed out round the pool, never the one taken last.
    std::vector<size_t> order;
    for (int i = 0; i < 4; ++i)
    {
        CAudioSourceWrapper& taken = pool.GetAudioSource();
        EXPECT_TRUE(taken.Source()->Enabled());
        order.push_back(IndexOf(taken));
    }
    EXPECT_EQ(order, (std::vector<size_t>{1, 2, 0, 1}));

    // The last taken is free but passed over; the others are busy, so the pool grows by 5.
    Occupy(*pool.GetAllAudioSources()[0]);
    Occupy(*pool.GetAllAudioSources()[2]);
    CAudioSourceWrapper& grown = pool.GetAudioSource();
    EXPECT_EQ(IndexOf(grown), 3u);
    EXPECT_EQ(pool.GetAllAudioSources().size(), 8u);
    EXPECT_EQ(announced.size(), 5u);
    // After growing, the search starts again from the first entry.
    EXPECT_EQ(IndexOf(pool.GetAudioSource()), 1u);
}

TEST_F(AudioSourcePoolTest, SourceDestroyedFromOutsideIsReplacedInItsPlace)
{
    CAudioSourceWrapper* second = pool.GetAllAudioSources()[1];
    world.Destroy(second->Source());  // only the platform source goes
    Frames(1, 0.1);
    CAudioSourceWrapper& taken = pool.GetAudioSource();
    EXPECT_NE(&taken, second);
    EXPECT_EQ(IndexOf(taken), 1u);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], &taken);
    Frames(1, 0.1);                           // the leftover wrapper's object is gone
    EXPECT_EQ(holder.Children().size(), 4u);  // timer and three sources

    world.Destroy(&taken.Object());
    Frames(1, 0.1);
    pool.GetAudioSource();  // index 2
    EXPECT_EQ(IndexOf(pool.GetAudioSource()), 0u);
    EXPECT_EQ(IndexOf(pool.GetAudioSource()), 1u);  // replaced again
    EXPECT_EQ(announced.size(), 2u);
}
}  // namespace
