/*
 * Drives particle emitters and a trail through fixed world steps of 0.1 seconds and checks their
 * state after a known time. Playing and stopped are not opposites: an emitter whose cycle has
 * ended is no longer playing, but it counts as stopped only when its last particles are gone.
 */
#include <gtest/gtest.h>

#include "platform/effects/particle_emitter.h"
#include "platform/effects/trail_renderer.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace Platform;

constexpr double kFrame = 0.1;

class ParticleEmitterTest : public ::testing::Test
{
protected:
    CParticleEmitter* MakeEmitter(float duration, float lifetime, bool looping)
    {
        auto* emitter = world.CreateObject("Sparks").AddComponent<CParticleEmitter>();
        emitter->SetSettings({duration, lifetime, looping});
        return emitter;
    }

    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(kFrame);
    }

    CWorld world;
};

TEST_F(ParticleEmitterTest, StopsOnceItsCycleAndItsLastParticlesAreOver)
{
    CParticleEmitter* emitter = MakeEmitter(0.5f, 0.3f, false);
    EXPECT_TRUE(emitter->IsStopped());
    emitter->Play();
    EXPECT_FALSE(emitter->IsStopped());
    // Five steps make 0.5 seconds and end the cycle; three more cover the 0.3 second lifetime of
    // particles emitted just before that.
    Steps(5);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_FALSE(emitter->IsStopped()) << "the last particles still live";
    Steps(3);
    EXPECT_TRUE(emitter->IsStopped());
    EXPECT_FLOAT_EQ(emitter->Duration(), 0.5f);
}

TEST_F(ParticleEmitterTest, LoopingEmitterRunsUntilStoppedAndClearRemovesParticles)
{
    CParticleEmitter* emitter = MakeEmitter(0.2f, 0.3f, true);
    emitter->Play();
    // Three seconds is 15 cycles of 0.2 seconds, so only looping keeps the emitter going.
    Steps(30);
    EXPECT_FALSE(emitter->IsStopped());
    emitter->Stop();
    EXPECT_FALSE(emitter->IsStopped());
    emitter->Clear();
    EXPECT_TRUE(emitter->IsStopped());
}

TEST_F(ParticleEmitterTest, EmissionOffLetsTheParticlesDieWhilePlaying)
{
    CParticleEmitter* emitter = MakeEmitter(1.0f, 0.2f, true);
    emitter->Play();
    emitter->SetEmissionEnabled(false);
    // After 0.3 seconds the particles, which live for 0.2, are gone, yet the emitter is not
    // stopped because it is still playing.
    Steps(3);
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_FALSE(emitter->IsStopped());
}

TEST_F(ParticleEmitterTest, BadSettingsAreRefused)
{
    PexoraTest::CLogCapture log;
    // A zero duration is refused and the default of 1 second stays. The log capture must come
    // first, since the message is written during this call.
    CParticleEmitter* emitter = MakeEmitter(0.0f, 0.2f, false);
    EXPECT_TRUE(log.Contains("Particle emitter settings rejected"));
    EXPECT_FLOAT_EQ(emitter->Duration(), 1.0f);
}

TEST(TrailRendererTest, KeepsTheLastPositionsUntilCleared)
{
    CWorld world;
    CObject& object = world.CreateObject("Shot");
    auto* trail = object.AddComponent<CTrailRenderer>();
    for (int i = 0; i < 40; ++i)
    {
        object.Transform().SetPosition(glm::vec3(static_cast<float>(i), 0.0f, 0.0f));
        world.Step(kFrame);
    }
    // Forty steps reach the limit, after which the count no longer grows.
    EXPECT_EQ(trail->PointCount(), CTrailRenderer::kMaxPoints);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0u);
    // Emission is turned off before the step, which would otherwise add a point again.
    trail->SetEmitting(false);
    world.Step(kFrame);
    EXPECT_EQ(trail->PointCount(), 0u);
}
}  // namespace
