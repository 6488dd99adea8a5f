/*
 * Starts the emitter and the burst found on its own object, either of which may be absent. The
 * emitter alone decides IsActive, so a burst that lasts longer does not delay the effect's return.
 */
#include "game/battle/effects/particle_system_component.h"

#include "platform/effects/particle_emitter.h"
#include "platform/object/object.h"
#include "platform/render3d/particle_burst.h"

namespace Pexora
{
void CParticleSystemComponent::Init()
{
    particle = GetComponent<Platform::CParticleEmitter>();
    burst = GetComponent<Platform::CParticleBurst>();
}

bool CParticleSystemComponent::IsActive() const
{
    return particle != nullptr && !particle->IsStopped();
}

void CParticleSystemComponent::Play()
{
    if (particle != nullptr)
        particle->Play();
    if (burst != nullptr)
        burst->Play();
}
}  // namespace Pexora
