#pragma once

#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/random.h"
#include "platform/render3d/material.h"
#include "platform/render3d/renderer.h"

namespace Platform
{
struct SParticleBurstSettings
{
    int Count = 16;         // particles per play [Limit: 1 to kMaxParticles]
    float Lifetime = 0.6f;  // [Units: s]
    float Speed = 3.0f;     // starting speed [Units: wu/s]
    float Gravity = 6.0f;   // downward pull [Units: wu/s²]
    float Size = 0.15f;     // edge of a particle's cube [Units: wu]
    float Upward = 0.5f;    // 0: all directions, 1: straight up
    glm::vec4 Colors[2] = {glm::vec4(1.0f), glm::vec4(1.0f)};  // each particle takes one, alternating
};

// A burst of small cubes flying from the object's position and shrinking away: the placeholder of an
// engine particle system (play, stop, stopped test). Its random directions come from its own
// generator, so effects never move the game's shared random sequence.
class CParticleBurst : public CRenderer
{
public:
    static constexpr int kMaxParticles = 48;

    CParticleBurst();

    const SParticleBurstSettings& Settings() const { return m_settings; }
    void SetSettings(const SParticleBurstSettings& settings);

    // Starts a new burst from the object's current position.
    void Play();
    // No new burst; the particles in flight finish.
    void Stop() { m_playing = false; }
    // Every particle gone at once.
    void Clear() { m_alive = 0; }
    bool IsPlaying() const { return m_playing; }
    bool IsStopped() const { return !m_playing && m_alive == 0; }
    int AliveCount() const { return m_alive; }

    void Render(CRenderContext& context) override;

protected:
    void Tick() override;

private:
    struct SParticle
    {
        glm::vec3 Position;
        glm::vec3 Velocity;
        float Age;
        int Color;
    };

    SParticleBurstSettings m_settings;
    std::array<SParticle, kMaxParticles> m_particles{};
    int m_alive = 0;
    bool m_playing = false;
    CRandom m_random;
    CMaterialPropertyBlock m_block;  // the colour of the particle being drawn
};
}  // namespace Platform
