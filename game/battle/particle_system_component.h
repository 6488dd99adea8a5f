#pragma once

#include "platform/object/component.h"

namespace Platform
{
class CParticleEmitter;
}

namespace Pexora
{
// One variant of an arena effect: the engine particle system on its object.
class CParticleSystemComponent : public Platform::CComponent
{
public:
    void Init();
    // While its particles have not stopped.
    bool IsActive() const;
    void Play();

    Platform::CParticleEmitter* Particle() const { return particle; }

private:
    Platform::CParticleEmitter* particle = nullptr;
};
}  // namespace Pexora
