#pragma once

#include "platform/object/component.h"

namespace Platform
{
struct SParticleEmitterSettings
{
    float Duration = 1.0f;       // seconds one cycle emits [Limit: > 0]
    float StartLifetime = 0.5f;  // seconds a particle lives [Limit: >= 0]
    bool Looping = false;        // a looping emitter emits until stopped
};

// An engine particle system, headless: it keeps whether it emits and how long its last particles still
// live, which is all that game code asks of it (play, stop, cleared, stopped).
class CParticleEmitter : public CComponent
{
public:
    const SParticleEmitterSettings& Settings() const { return m_settings; }
    void SetSettings(const SParticleEmitterSettings& settings);
    float Duration() const { return m_settings.Duration; }

    // Starts a cycle from its beginning.
    void Play();
    // Emission ends; the particles alive die over their lifetime.
    void Stop() { m_playing = false; }
    // Removes every particle at once.
    void Clear() { m_particlesLeftSeconds = 0.0f; }

    bool IsPlaying() const { return m_playing; }
    // Neither playing nor showing a particle.
    bool IsStopped() const { return !m_playing && m_particlesLeftSeconds <= 0.0f; }
    bool IsEmissionEnabled() const { return m_emission; }
    void SetEmissionEnabled(bool enabled) { m_emission = enabled; }

protected:
    void Tick() override;

private:
    SParticleEmitterSettings m_settings;
    bool m_playing = false;
    bool m_emission = true;
    float m_cycleSeconds = 0.0f;
    float m_particlesLeftSeconds = 0.0f;  // until the youngest particle dies
};
}  // namespace Platform
