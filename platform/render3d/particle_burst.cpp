/*
 * Simulates and draws cubes kept in a fixed array whose first m_alive entries are the living ones.
 * Play fills that front part, Tick ages and moves it and closes the gaps, and Render draws what is
 * left. Count, speed and upward pull take effect at the next Play, while lifetime, gravity, size
 * and colours are read again by Tick and Render and so also reach particles in flight.
 */
#include "platform/render3d/particle_burst.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/object/transform.h"
#include "platform/object/world.h"
#include "platform/render3d/graphics_device.h"
#include "platform/render3d/mesh_primitives.h"
#include "platform/render3d/placeholder_shader.h"

namespace Platform
{
namespace
{
constexpr int kColor = ShaderPropertyToId("_Color");
constexpr int kEmission = ShaderPropertyToId("_Emission");
// Bursts of one kind look alike from run to run.
constexpr uint32_t kBurstSeed = 0xB0A57u;
}  // namespace

CParticleBurst::CParticleBurst() : m_random(kBurstSeed)
{
    CMaterial& material = AddMaterial(CMaterial(&CPlaceholderShader::Get()));
    material.SetVector(kColor, glm::vec4(1.0f));
    material.SetFloat(kEmission, 0.6f);
    SetShadowCastingMode(EShadowCastingMode::None);
}

void CParticleBurst::SetSettings(const SParticleBurstSettings& settings)
{
    m_settings = settings;
    // Play writes Count entries into the array, so more than 48 would run past its end.
    m_settings.Count = std::clamp(m_settings.Count, 1, kMaxParticles);
    // Render divides by Lifetime, so it must not be zero.
    m_settings.Lifetime = std::max(m_settings.Lifetime, 0.01f);
}

void CParticleBurst::Play()
{
    m_playing = true;
    m_alive = m_settings.Count;
    const glm::vec3 origin = Transform().Position();
    for (int i = 0; i < m_alive; ++i)
    {
        const glm::vec2 flat = m_random.InsideUnitCircle();
        glm::vec3 direction(flat.x, m_random.Range(-1.0f, 1.0f), flat.y);
        // Squeezes y from -1..1 into 2 * Upward - 1..1: at 0.5 that is 0..1, so no cube starts
        // downward.
        direction.y = direction.y * (1.0f - m_settings.Upward) + m_settings.Upward;
        const float length = glm::length(direction);
        direction = length > 0.0001f ? direction / length : glm::vec3(0.0f, 1.0f, 0.0f);
        const float speed = m_settings.Speed * m_random.Range(0.5f, 1.0f);
        m_particles[static_cast<size_t>(i)] = {origin, direction * speed, 0.0f, i % 2};
    }
}

void CParticleBurst::Tick()
{
    const auto dt = static_cast<float>(World().Clock().DeltaTime());
    for (int i = 0; i < m_alive;)
    {
        SParticle& particle = m_particles[static_cast<size_t>(i)];
        particle.Age += dt;
        if (particle.Age >= m_settings.Lifetime)
        {
            // The last living particle fills the gap, and i stays put so that the moved one is
            // aged in this tick too.
            particle = m_particles[static_cast<size_t>(--m_alive)];
            continue;
        }
        particle.Velocity.y -= m_settings.Gravity * dt;
        particle.Position += particle.Velocity * dt;
        ++i;
    }
    // One burst per play: once its particles are gone the system has stopped.
    if (m_alive == 0)
        m_playing = false;
}

void CParticleBurst::Render(CRenderContext& context)
{
    const CMaterial* material = Material();
    if (material == nullptr)
        return;
    const CMesh& cube = *CMeshPrimitives::Box();
    for (int i = 0; i < m_alive; ++i)
    {
        const SParticle& particle = m_particles[static_cast<size_t>(i)];
        // Shrinks evenly with age: a 0.15 cube is 0.075 wide at half its lifetime.
        const float size = m_settings.Size * (1.0f - particle.Age / m_settings.Lifetime);
        const glm::mat4 model =
            glm::scale(glm::translate(glm::mat4(1.0f), particle.Position), glm::vec3(size));
        m_block.SetVector(kColor, m_settings.Colors[particle.Color]);
        context.Device().DrawMesh(cube, model, *material, 0, &m_block);
    }
}
}  // namespace Platform
