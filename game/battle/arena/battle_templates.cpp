/*
 * Turns the unit, projectile and effect tables into object templates. RegisterBattleTemplates
 * walks each table and registers a builder under the config's prefab path; the builder later adds
 * the components, child objects and placeholder art to an empty root. What a builder needs is
 * worked out at registration and stored in it by value, so it does not go back to the tables.
 * Flight, spin and effect timing come from the constant tables here, with a plain default for
 * kinds they do not list.
 */
#include "game/battle/arena/battle_templates.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/battle/effects/particle_system.h"
#include "game/battle/effects/particle_system_component.h"
#include "game/battle/projectiles/projectile.h"
#include "game/battle/projectiles/projectile_ballistic.h"
#include "game/battle/projectiles/projectile_homing_missile.h"
#include "game/battle/projectiles/projectile_linear.h"
#include "game/battle/projectiles/projectile_rotation.h"
#include "game/battle/units/unit_animator.h"
#include "game/battle/units/unit_base.h"
#include "game/battle/units/unit_collider.h"
#include "game/battle/units/unit_movement.h"
#include "game/battle/units/unit_shoot_point.h"
#include "game/model/config/resources.h"
#include "game/model/input/layer.h"
#include "platform/animation/animator.h"
#include "platform/effects/particle_emitter.h"
#include "platform/effects/trail_renderer.h"
#include "platform/object/object.h"
#include "platform/object/templates.h"
#include "platform/object/world.h"
#include "platform/render3d/placeholder_art.h"

namespace Pexora
{
namespace
{
using Platform::CObject;

struct SAnimationClip
{
    const char* State;
    float Seconds;
};

constexpr SAnimationClip kUnitClips[] = {
    {"Idle", 1.0f}, {"Move", 0.8f}, {"Attack", 1.0f}, {"Death", 1.5f}, {"SpecialAttack", 1.2f}};
// A boss's collider and shoot point are this much bigger and farther out than an ant's.
constexpr float kBossScale = 2.5f;

// The art's families carry the values of the unit types.
Platform::EArtFamily FamilyOf(const CConfigUnit& config)
{
    // The cast goes by number, so changing the values of either enumeration alone would give units
    // the wrong art.
    return static_cast<Platform::EArtFamily>(config.Type());
}

bool IsRanged(const CConfigUnit& config)
{
    // One state with a projectile is enough to make the whole unit ranged. A unit without states
    // is not ranged.
    return std::any_of(config.States().begin(), config.States().end(),
                       [](const SUnitStateConfig& state) { return state.projectile != EProjectile::None; });
}

CObject& AddChild(CObject& parent, const char* name, const glm::vec3& localPosition)
{
    CObject& child = parent.World().CreateObject(name, &parent);
    child.Transform().SetLocalPosition(localPosition);
    // The layer is copied once, so the parent's own must be set before its children are added, as
    // BuildUnit does in its first line.
    child.SetLayer(parent.Layer());
    return child;
}

// The side is not known yet: the unit is dressed in its team's colours when it is spawned for one.
void BuildUnit(CObject& root, Platform::EArtFamily family, int rank, bool ranged)
{
    root.SetLayer(CLayer::Unit);
    root.AddComponent<CUnitBase>();
    auto* animator = root.AddComponent<Platform::CAnimator>();
    for (const SAnimationClip& clip : kUnitClips)
        animator->AddState(clip.State, clip.Seconds);
    root.AddComponent<CUnitAnimator>();
    root.AddComponent<CUnitMovement>();
    const float scale = family == Platform::EArtFamily::Boss ? kBossScale : 1.0f;
    // The sphere's centre lies one radius above the root's origin, so the sphere just touches the
    // origin's height. An ant gets a radius of 0.4 and a boss 1.0; a boss's shoot point moves from
    // (0, 0.6, 0.5) to (0, 1.5, 1.25).
    const float radius = 0.4f * scale;
    root.AddComponent<CUnitCollider>()->SetSphere(glm::vec3(0.0f, radius, 0.0f), radius);
    Platform::CPlaceholderArt::DressUnit(root, family, rank, Platform::EArtTeam::None);
    if (ranged)
        AddChild(root, "ShootPoint", glm::vec3(0.0f, 0.6f, 0.5f) * scale).AddComponent<CUnitShootPoint>();
}

enum class EFlight : uint8_t
{
    None = 0,
    Straight = 1,
    Pursuit = 2,
    Arc = 3,
    Homing = 4,
};

struct SProjectileLook
{
    EProjectile Kind;
    EFlight Flight;
    float SpinTurnsPerSecond;  // 0: no spinning part
};

// Thrown fruit and the ballistic shot arc, the winged and propelled ones spin, the rest pursue.
constexpr SProjectileLook kProjectiles[] = {
    {EProjectile::Simple, EFlight::Straight, 0.0f},     {EProjectile::Ballistic, EFlight::Arc, 0.0f},
    {EProjectile::Homing, EFlight::Homing, 0.0f},       {EProjectile::Basic, EFlight::Pursuit, 0.0f},
    {EProjectile::TwoHeads, EFlight::Pursuit, 0.0f},    {EProjectile::Veins, EFlight::Pursuit, 0.0f},
    {EProjectile::ShiningBack, EFlight::Pursuit, 0.0f}, {EProjectile::Thornes, EFlight::Pursuit, 0.0f},
    {EProjectile::Mushroom, EFlight::Arc, 1.0f},        {EProjectile::Strawberry, EFlight::Arc, 1.0f},
    {EProjectile::Leaves, EFlight::Pursuit, 2.0f},      {EProjectile::Diamonds, EFlight::Pursuit, 0.0f},
    {EProjectile::ScorpionBack, EFlight::Homing, 0.0f}, {EProjectile::FiveBacks, EFlight::Pursuit, 0.0f},
    {EProjectile::Wings, EFlight::Pursuit, 3.0f},       {EProjectile::ColoredWings, EFlight::Pursuit, 3.0f},
    {EProjectile::DragonWings, EFlight::Homing, 3.0f},  {EProjectile::Propeller, EFlight::Pursuit, 5.0f},
};

// A kind missing from the table flies straight without spin, so a new config gets a working
// template before it has an entry here.
SProjectileLook ProjectileLookOf(EProjectile kind)
{
    for (const SProjectileLook& look : kProjectiles)
        if (look.Kind == kind)
            return look;
    return {kind, EFlight::Straight, 0.0f};
}

void BuildProjectile(CObject& root, const SProjectileLook& look)
{
    // The flight picks the one component that moves the projectile. Pursuit uses
    // CProjectileLinear, while Straight and None share the base CProjectile.
    switch (look.Flight)
    {
        case EFlight::Pursuit:
            root.AddComponent<CProjectileLinear>();
            break;
        case EFlight::Arc:
            root.AddComponent<CProjectileBallistic>();
            break;
        case EFlight::Homing:
            root.AddComponent<CProjectileHomingMissile>();
            break;
        case EFlight::None:
        case EFlight::Straight:
            root.AddComponent<CProjectile>();
            break;
    }
    // The art sits on a child, and the spin is added to that child alone, so the root with its
    // trail and sparks does not carry the rotation.
    CObject& model = AddChild(root, "Model", glm::vec3(0.0f));
    Platform::CPlaceholderArt::DressProjectile(model, ToInt(look.Kind));
    if (look.SpinTurnsPerSecond > 0.0f)
        model.AddComponent<CProjectileRotation>()->speed = look.SpinTurnsPerSecond;
    root.AddComponent<Platform::CTrailRenderer>();
    Platform::SParticleEmitterSettings sparks;
    sparks.Looping = true;
    sparks.StartLifetime = 0.2f;
    auto* emitter = AddChild(root, "Sparks", glm::vec3(0.0f)).AddComponent<Platform::CParticleEmitter>();
    emitter->SetSettings(sparks);
    // The sparks run for the projectile's whole life; the pool switches their emission.
    emitter->Play();
}

// Variants is the number of child emitters. Seconds becomes an emitter's duration and Lifetime its
// particles' start lifetime, which must not be longer than Seconds if the effect is to die out in
// time. Confetti, for example, runs for 2 s with particles of 1 s.
struct SEffectLook
{
    EParticleSystem Kind;
    int Variants;
    float Seconds;
    float Lifetime;
};

constexpr SEffectLook kEffects[] = {
    {EParticleSystem::Merge, 1, 0.6f, 0.4f},
    {EParticleSystem::Hit, 2, 0.2f, 0.2f},
    {EParticleSystem::Confetti, 1, 2.0f, 1.0f},
    {EParticleSystem::BuyUnit, 1, 0.4f, 0.4f},
};

SEffectLook EffectLookOf(EParticleSystem kind)
{
    for (const SEffectLook& look : kEffects)
        if (look.Kind == kind)
            return look;
    // An unlisted kind gets one variant whose duration and particle lifetime are both half a
    // second.
    return {kind, 1, 0.5f, 0.5f};
}

// Each variant's emitter times the effect; its burst is what shows, and dies out before the emitter stops.
void BuildEffect(CObject& root, const SEffectLook& look)
{
    root.AddComponent<CParticleSystem>();
    Platform::SParticleEmitterSettings settings;
    settings.Duration = look.Seconds;
    settings.StartLifetime = look.Lifetime;
    // Builds one child per variant, each with its own emitter, burst and component, so Hit gets
    // two children and the other listed kinds one.
    for (int i = 0; i < look.Variants; ++i)
    {
        CObject& variant = AddChild(root, "Variant", glm::vec3(0.0f));
        variant.AddComponent<Platform::CParticleEmitter>()->SetSettings(settings);
        Platform::CPlaceholderArt::DressBurst(variant, static_cast<Platform::EArtBurst>(look.Kind));
        variant.AddComponent<CParticleSystemComponent>();
    }
}

// An empty path is skipped and an existing template is kept. Calling the registration again
// therefore changes nothing for paths already present, and when two configs share a prefab path
// the first one decides the look.
template <typename TBuild>
void RegisterIfMissing(const std::string& path, TBuild build)
{
    if (!path.empty() && !Platform::CTemplateRegistry::Has(path))
        Platform::CTemplateRegistry::Register(path, build);
}
}  // namespace

void RegisterBattleTemplates(const CResources& resources)
{
    // Family, rank and range are computed now and stored in the builder. It holds no pointer to
    // the config, so it can run after the table has gone, but it does not see later changes to the
    // table.
    for (const CConfigUnit* config : resources.Units().GetAllConfigs())
        RegisterIfMissing(config->Prefab(), [family = FamilyOf(*config), rank = ToInt(config->Rank()),
                                             ranged = IsRanged(*config)](CObject& root)
                          { BuildUnit(root, family, rank, ranged); });
    for (const CConfigProjectile* config : resources.Projectiles().GetAllConfigs())
        RegisterIfMissing(config->Prefab(), [look = ProjectileLookOf(config->Id())](CObject& root)
                          { BuildProjectile(root, look); });
    for (const CConfigParticleSystem* config : resources.ParticleSystems().GetAllConfigs())
        RegisterIfMissing(config->Prefab(),
                          [look = EffectLookOf(config->Id())](CObject& root) { BuildEffect(root, look); });
}
}  // namespace Pexora
