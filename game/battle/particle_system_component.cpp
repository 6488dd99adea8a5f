/*
 * Finds the emitter on its own object, starts it and reports whether it still runs; without one,
 * Play does nothing and IsActive is false.
 */
#include "game/battle/particle_system_component.h"

#include "platform/effects/particle_emitter.h"
#include "platform/object/object.h"

namespace Pexora
{
void CParticleSystemComponent::Init()
{
    particle = GetComponent<Platform::CParticleEmitter>();
}

bool CParticleSystemComponent::IsActive() const
{
    return particle != nullptr && !particle->IsStopped();
}

void CParticleSystemComponent::Play()
{
    if (particle != nullptr)
        particle->Play();
}
}  // namespace Pexora
