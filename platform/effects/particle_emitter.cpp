/*
 * Models emission with two timers. Tick advances the cycle time, which ends an emitter that does
 * not loop, and then either refills or runs down the time its last particles have left. Play
 * restarts the cycle.
 */
#include "platform/effects/particle_emitter.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Platform
{
void CParticleEmitter::SetSettings(const SParticleEmitterSettings& settings)
{
    // The comparisons are negated so that NaN, which fails every ordering test, is rejected too.
    if (!(settings.Duration > 0.0f) || !(settings.StartLifetime >= 0.0f))
    {
        CLog::Error(Format("Particle emitter settings rejected: duration {0}, lifetime {1}",
                           settings.Duration, settings.StartLifetime));
        return;
    }
    m_settings = settings;
}

void CParticleEmitter::Play()
{
    m_playing = true;
    m_cycleSeconds = 0.0f;
    if (m_emission)
        m_particlesLeftSeconds = m_settings.StartLifetime;
}

void CParticleEmitter::Tick()
{
    const auto delta = static_cast<float>(World().Clock().DeltaTime());
    if (m_playing)
    {
        m_cycleSeconds += delta;
        if (!m_settings.Looping && m_cycleSeconds >= m_settings.Duration)
            m_playing = false;
    }
    // With Duration 1 and StartLifetime 0.5, the tick that reaches 1 second already subtracts its
    // delta from 0.5.
    if (m_playing && m_emission)
        m_particlesLeftSeconds = m_settings.StartLifetime;
    else
        m_particlesLeftSeconds = std::max(0.0f, m_particlesLeftSeconds - delta);
}
}  // namespace Platform
