/*
 * Runs one pooled effect: Init gathers the variants, Play places the object and starts a random
 * one, and Tick hands the object back to the manager once that variant is no longer active. A null
 * activeComponent means no play is in progress.
 */
#include "game/battle/effects/particle_system.h"

#include "game/battle/effects/particle_system_component.h"
#include "game/battle/effects/particle_system_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/object/object.h"

namespace Pexora
{
void CParticleSystem::Init(CParticleSystemManager& owner, const CConfigParticleSystem& effectConfig)
{
    manager = &owner;
    config = &effectConfig;
    Object().GetComponentsInChildren(components, true);
    for (CParticleSystemComponent* component : components)
        component->Init();
}

void CParticleSystem::Play(const glm::vec3& position, const glm::quat& rotation)
{
    Transform().SetPositionAndRotation(position, rotation);
    if (components.empty())
    {
        // Nothing would ever stop, so the effect would never come back.
        Platform::CLog::Error(Platform::Format("Effect template {0} has no variant", config->Prefab()),
                              &Object());
        manager->Return(this);
        return;
    }
    const int variant = Platform::CRandom::Shared().Range(0, static_cast<int>(components.size()));
    activeComponent = components[static_cast<size_t>(variant)];
    activeComponent->Play();
}

void CParticleSystem::OnEnqueue()
{
    Object().SetActive(false);
}

void CParticleSystem::OnDequeue()
{
    Object().SetActive(true);
}

void CParticleSystem::Tick()
{
    // A variant without an emitter is never active, so its effect goes back on the first Tick
    // after Play.
    if (activeComponent == nullptr || activeComponent->IsActive())
        return;
    // Cleared before the return, so a later Tick finds null and cannot return the same effect
    // twice.
    activeComponent = nullptr;
    manager->Return(this);
}
}  // namespace Pexora
