#pragma once

namespace VelmoEngine
{
// A component that emits particles: the renderer's particle system.
class IParticleEmitter
{
public:
    virtual ~IParticleEmitter() = default;
    // Starts or stops this emitter only, not those below it.
    virtual void Play() = 0;
    virtual void Stop() = 0;
};
}  // namespace VelmoEngine
