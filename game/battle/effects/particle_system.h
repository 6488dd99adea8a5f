#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/battle/pools/queue_component.h"
#include "game/model/config/config_effects.h"
#include "platform/object/component.h"

namespace Pexora
{
class CParticleSystemComponent;
class CParticleSystemManager;

// A pooled arena effect with one or more variants; each play picks one at random. It goes back to its
// pool by itself on the first frame after its particles stopped.
class CParticleSystem : public Platform::CComponent, public IQueueComponent
{
public:
    void Init(CParticleSystemManager& owner, const CConfigParticleSystem& effectConfig);
    void Play(const glm::vec3& position, const glm::quat& rotation);

    void OnEnqueue() override;
    void OnDequeue() override;

    const CConfigParticleSystem& Config() const { return *config; }
    CParticleSystemComponent* ActiveComponent() const { return activeComponent; }

protected:
    void Tick() override;

private:
    CParticleSystemManager* manager = nullptr;
    const CConfigParticleSystem* config = nullptr;
    std::vector<CParticleSystemComponent*> components;
    CParticleSystemComponent* activeComponent = nullptr;
};
}  // namespace Pexora
