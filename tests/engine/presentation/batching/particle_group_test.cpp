/*
 * Builds a small object tree with call-counting emitters and checks which of them a
 * CParticleSystem drives through Play and Stop. The group must reach emitters on its own object
 * and at two levels below, once per call, while leaving out a branch that was inactive.
 */
#include "engine/presentation/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/presentation/particles/particle_emitter.h"
#include "platform/object/world.h"

namespace
{
using VelmoEngine::CParticleSystem;

class CCountingEmitter final : public Platform::CComponent, public VelmoEngine::IParticleEmitter
{
public:
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    int plays = 0;
    int stops = 0;
};

TEST(ParticleGroupTest, PlaysAndStopsEveryActiveEmitterOnItsObjectAndBelowOnce)
{
    Platform::CWorld world;
    Platform::CObject& root = world.CreateObject("Effect");
    // The tree is put together while the root is inactive, so the group becomes active only after
    // its emitters exist, although it is added before them.
    root.SetActive(false);
    auto* group = root.AddComponent<CParticleSystem>();
    auto* own = root.AddComponent<CCountingEmitter>();
    Platform::CObject& child = world.CreateObject("Sparks", &root);
    auto* sparks = child.AddComponent<CCountingEmitter>();
    Platform::CObject& grandchild = world.CreateObject("Smoke", &child);
    auto* smoke = grandchild.AddComponent<CCountingEmitter>();
    Platform::CObject& hidden = world.CreateObject("Hidden", &root);
    auto* unused = hidden.AddComponent<CCountingEmitter>();
    hidden.SetActive(false);
    root.SetActive(true);

    // Own, sparks and smoke make 3; the emitter on the inactive object is not counted.
    EXPECT_EQ(group->Count(), 3u);
    group->Play();
    group->Stop();
    for (const CCountingEmitter* emitter : {own, sparks, smoke})
    {
        EXPECT_EQ(emitter->plays, 1) << emitter->Name();
        EXPECT_EQ(emitter->stops, 1) << emitter->Name();
    }
    EXPECT_EQ(unused->plays, 0);

    world.Destroy(&grandchild);
    // Smoke's object is gone after this step, so only sparks is read below: one play from each of
    // the two calls gives 2.
    world.Step(0.1);
    group->Play();
    EXPECT_EQ(sparks->plays, 2) << "a destroyed emitter is passed over";
}
}  // namespace
