/*
 * Checks the pooled particle effects of a battle: how many objects each kind starts with, where an
 * effect plays, which sound goes with it and when it returns to its pool. Spawn takes a ready
 * object from the pool of the kind, places it and plays one of its variants. Later steps give the
 * object back once its particles have stopped. The tests see this by comparing the objects made
 * with those ready.
 */
#include <set>

#include "game/battle/effects/particle_system.h"
#include "game/battle/effects/particle_system_component.h"
#include "platform/effects/particle_emitter.h"
#include "platform/object/object.h"
#include "tests/game/battle/battle_fixture.h"

namespace
{
using namespace Pexora;

class ParticleEffectsTest : public PexoraTest::CBattleTest
{
protected:
    const CParticleSystemQueue& Pool(EParticleSystem type) const { return *Effects().GetPool(type); }
    // Objects made minus objects ready gives those handed out, so 3 made and 0 ready count as 3
    // playing.
    size_t Playing(EParticleSystem type) const
    {
        return Pool(type).Items().size() - Pool(type).AvailableCount();
    }
    // The effect handed out last.
    CParticleSystem* Latest(EParticleSystem type) const
    {
        // The search follows item order and stops at the first object with an active component. It
        // identifies an effect without doubt only while a single one of that kind is playing.
        for (CParticleSystem* effect : Pool(type).Items())
            if (effect->ActiveComponent() != nullptr)
                return effect;
        return nullptr;
    }
};

TEST_F(ParticleEffectsTest, PoolsHoldTwoOfEachKindAndAThirdPlayMakesOneMore)
{
    for (EParticleSystem type :
         {EParticleSystem::Merge, EParticleSystem::Hit, EParticleSystem::Confetti, EParticleSystem::BuyUnit})
        EXPECT_EQ(Pool(type).AvailableCount(), 2u);
    // The first two plays empty the pool of two, and the third has to make an object of its own.
    for (int i = 0; i < 3; ++i)
        Effects().Spawn(EParticleSystem::Hit, glm::vec3(0.0f));
    EXPECT_EQ(Pool(EParticleSystem::Hit).Items().size(), 3u);
    EXPECT_EQ(Playing(EParticleSystem::Hit), 3u);
}

TEST_F(ParticleEffectsTest, OnlyTheBuyEffectPlaysTheSoundAndAnUnknownKindPlaysNothing)
{
    Effects().Spawn(EParticleSystem::None, glm::vec3(0.0f));
    EXPECT_EQ(services.SoundCount(EAudio::Puff), 0);
    Effects().Spawn(EParticleSystem::Merge, glm::vec3(0.0f));
    EXPECT_EQ(services.SoundCount(EAudio::Puff), 0);
    Effects().Spawn(EParticleSystem::BuyUnit, glm::vec3(0.0f));
    EXPECT_EQ(services.SoundCount(EAudio::Puff), 1);
    EXPECT_EQ(Playing(EParticleSystem::BuyUnit), 1u);
}

TEST_F(ParticleEffectsTest, EffectPlaysWhereAskedAndComesBackOnceItsParticlesStopped)
{
    const glm::quat turned = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    Effects().Spawn(EParticleSystem::Merge, glm::vec3(1.0f, 0.0f, 2.0f), turned);
    CParticleSystem* effect = Latest(EParticleSystem::Merge);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->Object().ActiveSelf());
    EXPECT_EQ(effect->Transform().Position(), glm::vec3(1.0f, 0.0f, 2.0f));
    // For unit quaternions a dot product of 1 means the same rotation; the tolerance allows for
    // rounding.
    EXPECT_NEAR(glm::dot(effect->Transform().Rotation(), turned), 1.0f, 1e-6f);
    const Platform::CParticleEmitter* particles = effect->ActiveComponent()->Particle();
    int frames = 0;
    // The limit of 600 frames keeps the test from hanging if the particles never stop.
    while (!particles->IsStopped() && frames < 600)
    {
        EXPECT_EQ(Playing(EParticleSystem::Merge), 1u);
        Steps(1);
        ++frames;
    }
    ASSERT_LT(frames, 600);
    // The emitter may stop during a step that has already checked the effect, so one more step is
    // allowed for the return.
    Steps(1);
    EXPECT_EQ(Playing(EParticleSystem::Merge), 0u);
    EXPECT_FALSE(effect->Object().ActiveSelf());
    EXPECT_EQ(effect->ActiveComponent(), nullptr);
}

TEST_F(ParticleEffectsTest, LoopingEffectNeverComesBack)
{
    Effects().Spawn(EParticleSystem::Confetti, glm::vec3(0.0f));
    CParticleSystem* effect = Latest(EParticleSystem::Confetti);
    ASSERT_NE(effect, nullptr);
    Platform::CParticleEmitter* particles = effect->ActiveComponent()->Particle();
    // The settings are changed while the effect is already playing, and only on this emitter, so
    // other effects keep theirs.
    Platform::SParticleEmitterSettings settings = particles->Settings();
    settings.Looping = true;
    particles->SetSettings(settings);
    Steps(600);
    EXPECT_EQ(Playing(EParticleSystem::Confetti), 1u);
}

TEST_F(ParticleEffectsTest, EachPlayDrawsOneVariant)
{
    std::set<const CParticleSystemComponent*> variants;
    for (int i = 0; i < 20; ++i)
    {
        Effects().Spawn(EParticleSystem::Hit, glm::vec3(0.0f));
        for (CParticleSystem* effect : Pool(EParticleSystem::Hit).Items())
            if (effect->ActiveComponent() != nullptr)
                variants.insert(effect->ActiveComponent());
        // Sixty steps let the effect finish and return. Without the wait the pool would run empty
        // and grow beyond its two objects.
        Steps(60);
    }
    EXPECT_EQ(Pool(EParticleSystem::Hit).Items().size(), 2u) << "each came back before the next";
    // Components are told apart by address, so the two variants of two pooled objects make 2 * 2 =
    // 4 entries.
    EXPECT_EQ(variants.size(), 4u) << "both variants of both effects played";
}
}  // namespace
