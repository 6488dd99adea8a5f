/*
 * Gathers the emitters in the object's hierarchy once and passes Play and Stop on to each one that
 * still exists. Emitters added after the gathering are left out until Init runs again, which
 * rebuilds the list from empty.
 */
#include "engine/presentation/particles/particle_system.h"

#include "engine/presentation/particles/particle_emitter.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
void CParticleSystem::OnActivate()
{
    if (!isInited)
        Init();
}

void CParticleSystem::Init()
{
    isInited = true;
    particleSystems.clear();
    std::vector<Platform::CComponent*> components;
    Object().GetComponentsInChildren(components);
    for (Platform::CComponent* component : components)
        if (dynamic_cast<IParticleEmitter*>(component) != nullptr)
            particleSystems.emplace_back(component);
}

template <typename F>
void CParticleSystem::ForEach(F&& f)
{
    // A handle whose component is gone gives null, which the cast passes on, so that entry is
    // skipped.
    for (const Platform::CHandle<Platform::CComponent>& system : particleSystems)
        if (auto* emitter = dynamic_cast<IParticleEmitter*>(system.Get()))
            f(*emitter);
}

void CParticleSystem::Play()
{
    ForEach([](IParticleEmitter& emitter) { emitter.Play(); });
}

void CParticleSystem::Stop()
{
    ForEach([](IParticleEmitter& emitter) { emitter.Stop(); });
}
}  // namespace VelmoEngine
