#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/battle/units/unit_animation.h"
#include "game/battle/units/unit_command.h"
#include "game/model/config/config_ids.h"
#include "platform/object/life_token.h"

namespace Pexora
{
// The commands a unit understands, one class per type; the payload is filled before each use.

class CUnitCommandIdle final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::Idle; }
};

// Walk to Position.
class CUnitCommandMove final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::Move; }
    glm::vec3 Position{0.0f};
};

class CUnitCommandAnimation final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::Animation; }
    EUnitAnimation Animation = EUnitAnimation::None;
};

// Hit Target wherever it stands.
class CUnitCommandAttackMelee final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::AttackMelee; }
    Platform::CHandle<CUnitBase> Target;
};

// Turn toward Position; Speed is the share of the turn per second.
class CUnitCommandRotateTo final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::RotateTo; }
    glm::vec3 Position{0.0f};
    float Speed = 0.0f;
};

class CUnitCommandDeath final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::Death; }
};

// Fire a projectile of that kind at Target.
class CUnitCommandAttackRange final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::AttackRange; }
    EProjectile Projectile = EProjectile::None;
    Platform::CHandle<CUnitBase> Target;
};

class CUnitCommandParticleSystem final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::ParticleSystem; }
    EParticleSystem ParticleType = EParticleSystem::None;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Play a sound once.
class CUnitCommandSound final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::Sound; }
    EAudio Audio = EAudio::None;
};

class CUnitCommandShake final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::Shake; }
    float Intensity = 0.0f;
};

// The unit was hit; only its material reacts (a flash).
class CUnitCommandTakeDamage final : public CUnitCommand
{
public:
    using CUnitCommand::CUnitCommand;
    EUnitCommandType Type() const override { return EUnitCommandType::TakeDamage; }
};
}  // namespace Pexora
