/*
 * Follows a particle burst from its stopped state through playing until it stops by itself,
 * stepping a world to pass the time. A second test checks that settings out of range are corrected
 * when they are set.
 */
#include "platform/render3d/particle_burst.h"

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/render3d/placeholder_art.h"

namespace
{
TEST(ParticleBurstTest, PlaysOneBurstThatStopsWhenItsParticlesAreGone)
{
    Platform::CWorld world;
    Platform::CObject& object = world.CreateObject("Hit");
    Platform::CParticleBurst& burst = Platform::CPlaceholderArt::DressBurst(object, Platform::EArtBurst::Hit);
    EXPECT_TRUE(burst.IsStopped());
    // The value is drawn from a copy, so looking at the shared generator's next number does not
    // advance it.
    const uint32_t sharedBefore = Platform::CRandom(Platform::CRandom::Shared()).NextUInt();

    burst.Play();
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_EQ(burst.AliveCount(), burst.Settings().Count);
    EXPECT_EQ(Platform::CRandom(Platform::CRandom::Shared()).NextUInt(), sharedBefore)
        << "effects leave the game's random sequence alone";
    int frames = 0;
    // The frame limit ends the loop if the burst never stops.
    while (!burst.IsStopped() && frames < 1000)
    {
        world.Step(1.0 / 60.0);
        ++frames;
    }
    EXPECT_TRUE(burst.IsStopped());
    // Time passes in whole steps, so the end may be up to two frames off the lifetime.
    EXPECT_NEAR(frames / 60.0, burst.Settings().Lifetime, 2.0 / 60.0);

    burst.Play();
    burst.Stop();
    EXPECT_FALSE(burst.IsStopped()) << "the particles in flight finish";
    burst.Clear();
    EXPECT_TRUE(burst.IsStopped());
}

TEST(ParticleBurstTest, SettingsAreKeptWithinTheFixedCapacity)
{
    Platform::CWorld world;
    auto* burst = world.CreateObject("Burst").AddComponent<Platform::CParticleBurst>();
    Platform::SParticleBurstSettings settings;
    settings.Count = 1000;
    settings.Lifetime = 0.0f;
    burst->SetSettings(settings);
    // Too large a count is cut to the capacity, and a lifetime of 0 is raised above 0.
    EXPECT_EQ(burst->Settings().Count, Platform::CParticleBurst::kMaxParticles);
    EXPECT_GT(burst->Settings().Lifetime, 0.0f);
}
}  // namespace
