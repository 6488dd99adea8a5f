#pragma once

#include "platform/object/component.h"

namespace Platform
{
class CParticleBurst;
class CParticleEmitter;
}  // namespace Platform

namespace Pexora
{
// One variant of an arena effect: the engine particle system on its object, which times it, and the
// particle burst beside it, if any, which shows it.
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
    Platform::CParticleBurst* burst = nullptr;
};
}  // namespace Pexora
