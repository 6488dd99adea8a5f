/*
 * Runs one unit from template to battle and back to its pool. Init wires up commands, components
 * and states, and StartBattle refreshes the statistics and enters Idle. From then on UpdateUnit
 * steps the active state and the components, while commands arrive through OnUnitCommand, which
 * turns them into movement, animation, damage, shots or effects. Release undoes a battle but keeps
 * the components and states for the next one. Manager, config, movement and animator are used
 * unchecked, so a successful Init must come first.
 */
#include "game/battle/units/unit_base.h"

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_services.h"
#include "game/battle/effects/particle_system_manager.h"
#include "game/battle/projectiles/projectile_manager.h"
#include "game/battle/units/states/unit_states.h"
#include "game/battle/units/unit_animator.h"
#include "game/battle/units/unit_component.h"
#include "game/battle/units/unit_manager.h"
#include "game/battle/units/unit_movement.h"
#include "game/battle/units/unit_shoot_point.h"
#include "game/model/economy/economy_controller.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"

namespace Pexora
{
CUnitBase::CUnitBase() : health(*this), attack(*this), sound(*this), material(*this) {}

bool CUnitBase::Init(CUnitManager& owner, const CConfigUnit& unitConfig, int unitIndex)
{
    // Manager and config must be set before the resets: ComputeStatistic reaches the economy
    // through the one and takes the unit's id from the other.
    manager = &owner;
    config = &unitConfig;
    index = unitIndex;
    health.Reset();
    attack.Reset();
    material.Init();
    // The unit reacts before its material: the last listener registered is called first.
    commandHandler.OnUnitCommand.AddListener({&material, &CUnitMaterial::OnUnitCommand});
    commandHandler.OnUnitCommand.AddListener({this, &CUnitBase::OnUnitCommand});

    Object().GetComponentsInChildren(shootPoints, true);
    Object().GetComponentsInChildren(components, true);
    // Movement and animator are found before any component's Init runs, so an Init may use them
    // whatever the order of the components.
    for (IUnitComponent* component : components)
    {
        if (auto* found = dynamic_cast<CUnitAnimator*>(component))
            animator = found;
        if (auto* found = dynamic_cast<CUnitMovement*>(component))
            movement = found;
    }
    if (movement == nullptr || animator == nullptr)
    {
        Platform::CLog::Error(
            Platform::Format("Unit template {0} needs a unit movement and a unit animator", config->Prefab()),
            &Object());
        // No component is initialised and no state made yet. Such a unit must not enter a battle
        // or be released, since both use movement unchecked.
        return false;
    }
    for (IUnitComponent* component : components)
    {
        component->Init(*this);
        // Asked only here, so a component cannot join or leave the frame step later.
        if (component->HasFrameWork())
            steppedComponents.push_back(component);
    }

    for (const SUnitStateConfig& stateConfig : config->States())
    {
        std::unique_ptr<CUnitStateBase> state = MakeUnitState(stateConfig);
        if (state == nullptr)
        {
            Platform::CLog::Error(Platform::Format("Unit {0} has no behaviour for its {1} state",
                                                   EnumName(config->Id()), EnumName(stateConfig.type)),
                                  &Object());
            // The unit goes on without this state; a later ChangeState to it logs an error and
            // leaves no state active.
            continue;
        }
        state->Init(*this);
        // A second config of the same type replaces the state made from the first.
        states[stateConfig.type] = std::move(state);
    }
    SetSpeed(config->Type() == EUnitType::Boss ? kBossSpeed : kSpeed);
    return true;
}

void CUnitBase::UpdateUnit()
{
    if (activeState != nullptr)
        activeState->Update();
    for (IUnitComponent* component : steppedComponents)
        component->UpdateComponent();
    blackboard.Position = Transform().Position();
    // IsDead is worked out after the state's step, so a unit that another one kills reads as dead
    // only after its own next update.
    blackboard.IsDead = activeState != nullptr && activeState->Type() == EUnitState::Death;
}

void CUnitBase::PrefetchFields() const
{
    __builtin_prefetch(this);
    __builtin_prefetch(&steppedComponents);
    __builtin_prefetch(&activeState);
}

// Reads activeState and the component list itself, so it gains from PrefetchFields having run some
// time before. Prefetches are hints and change no result.
void CUnitBase::PrefetchUpdate() const
{
    // The first reads of the states and components are their virtual tables.
    if (activeState != nullptr)
        __builtin_prefetch(activeState);
    for (const IUnitComponent* component : steppedComponents)
        __builtin_prefetch(component);
    __builtin_prefetch(&Object().Transform());
}

void CUnitBase::StartBattle()
{
    // The statistics depend on the team, which may have been set since the last reset.
    health.Reset();
    attack.Reset();
    sound.PlaySound();
    movement->SetAgentState(true);
    ChangeState(EUnitState::Idle);
}

void CUnitBase::ChangeState(EUnitState state)
{
    if (activeState != nullptr)
    {
        activeState->Release();
        // Cleared before the lookup, so an unknown state leaves the unit with none: UpdateUnit
        // then steps only components, and DealDamage ignores hits.
        activeState = nullptr;
    }
    CUnitStateBase* next = GetState(state);
    if (next == nullptr)
    {
        Platform::CLog::Error(
            Platform::Format("Unknown state {0}:{1}", EnumName(config->Id()), EnumName(state)), &Object());
        return;
    }
    // Set before Start, so a change made inside Start, such as Move turning to Idle when it finds
    // no point, is not overwritten on return.
    activeState = next;
    next->Start();
}

void CUnitBase::DealDamage(const SUnitDamage& damage)
{
    // Tests the state rather than IsDead, which lags until the next update: if the first of two
    // hits in a frame leads to Death, the second is ignored.
    if (activeState == nullptr || activeState->Type() == EUnitState::Death || damage.Unit == nullptr)
        return;
    manager->Arena().ParticleManager().Spawn(EParticleSystem::Hit, damage.Position);
    Services().PlaySound(EAudio::HitAnt);
    // The amount is the attacker's attack at the moment of the hit; SUnitDamage carries none.
    health.DealDamage(damage.Unit->Attack().GetAttack());
}

void CUnitBase::SetPosition(const glm::vec3& worldPosition)
{
    // Written at once, so FindNearestEnemy searches from the new place even before the next
    // update.
    blackboard.Position = worldPosition;
    Transform().SetPosition(worldPosition);
}

void CUnitBase::SetRotation(const glm::quat& rotation)
{
    Transform().SetRotation(rotation);
}

void CUnitBase::SetTeam(ETeam team)
{
    // The cached attack keeps the old team's value until the next Reset.
    blackboard.Team = team;
    material.SetTeam(team);
}

void CUnitBase::SetSpeed(float speed)
{
    movement->SetSpeed(speed);
    animator->SetSpeed(speed);
}

SUnit CUnitBase::GetPlayerData() const
{
    return SUnit(config->Id(), blackboard.Team, blackboard.PositionGrid);
}

SUnit CUnitBase::GetPlayerData(Vector2Int inventory) const
{
    return SUnit(config->Id(), blackboard.Team, Vector2Int(0, 0), inventory);
}

glm::vec3 CUnitBase::GetShootPoint() const
{
    return shootPoints.empty() ? blackboard.Position : shootPoints.front()->Transform().Position();
}

void CUnitBase::OnEnqueue()
{
    Release();
    Object().SetActive(false);
}

void CUnitBase::OnDequeue()
{
    blackboard.IsActive = true;
    Object().SetActive(true);
}

void CUnitBase::OnUnitCommand(CUnitCommand* command)
{
    // SetStatus at the end raises this event again through the handler's Remove. That second
    // notice comes with status Success, and this check keeps it from acting twice or recursing
    // endlessly.
    if (command->Status() != EUnitCommandState::Active)
        return;
    switch (command->Type())
    {
        case EUnitCommandType::Move:
            movement->SetTarget(static_cast<CUnitCommandMove*>(command)->Position);
            break;
        case EUnitCommandType::Animation:
            animator->SetState(static_cast<CUnitCommandAnimation*>(command)->Animation);
            break;
        case EUnitCommandType::AttackMelee:
            // A null target means no hit, yet the command still ends as Success.
            if (CUnitBase* target = static_cast<CUnitCommandAttackMelee*>(command)->Target.Get())
                target->DealDamage(SUnitDamage{this, target->Blackboard().Position});
            break;
        case EUnitCommandType::RotateTo:
        {
            const auto* rotate = static_cast<CUnitCommandRotateTo*>(command);
            movement->Rotate(rotate->Position, rotate->Speed);
            break;
        }
        case EUnitCommandType::Death:
            // The state changes first, so listeners to OnUnitDeath find the unit already out of
            // its old state.
            ChangeState(EUnitState::Death);
            sound.Release();
            manager->OnUnitDeath.Invoke(this);
            break;
        case EUnitCommandType::AttackRange:
        {
            const auto* shot = static_cast<CUnitCommandAttackRange*>(command);
            if (CUnitBase* target = shot->Target.Get())
                manager->Arena().ProjectileManager().Fire(shot->Projectile, *this, *target);
            break;
        }
        case EUnitCommandType::ParticleSystem:
        {
            const auto* effect = static_cast<CUnitCommandParticleSystem*>(command);
            manager->Arena().ParticleManager().Spawn(effect->ParticleType, effect->Position,
                                                     effect->Rotation);
            break;
        }
        case EUnitCommandType::Sound:
            Services().PlaySound(static_cast<CUnitCommandSound*>(command)->Audio);
            break;
        case EUnitCommandType::Shake:
            Services().AddCameraNoise(static_cast<CUnitCommandShake*>(command)->Intensity);
            break;
        case EUnitCommandType::None:
        case EUnitCommandType::Idle:
        case EUnitCommandType::TakeDamage:
            break;
    }
    // After a Death command this is the newly started state, not the one that was active when the
    // command came.
    if (activeState != nullptr)
        activeState->OnUnitCommand(command);
    // Takes the command out of the active lists, so its owner can refill and add it again.
    command->SetStatus(EUnitCommandState::Success);
}

void CUnitBase::Release()
{
    if (activeState != nullptr)
    {
        activeState->Release();
        activeState = nullptr;
    }
    movement->Release();
    // Clears the team before the resets, so attack is computed for ETeam::None until StartBattle.
    // AgentRadius keeps its value.
    blackboard.Release();
    sound.Release();
    material.Release();
    health.Reset();
    attack.Reset();
    // The quaternion takes w first, so this is no rotation.
    Transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    StopAllRoutines();
}

IArenaServices& CUnitBase::Services() const
{
    return manager->Arena().Services();
}

CUnitStateBase* CUnitBase::GetState(EUnitState type) const
{
    const auto it = states.find(type);
    return it != states.end() ? it->second.get() : nullptr;
}

int CUnitBase::ComputeStatistic(EStatistic type) const
{
    return Services().Economy().ComputeUnitStatistic(config->Id(), type, blackboard.Team).Value;
}

CUnitBase* CUnitBase::FindNearestEnemy() const
{
    // A unit with team None also searches for Player units.
    const ETeam enemy = blackboard.Team == ETeam::Player ? ETeam::Enemy : ETeam::Player;
    return manager->FindNearestUnit(blackboard.Position, enemy);
}

void CUnitBase::LateTick()
{
    material.UpdateAnimations();
}

void CUnitBase::OnTeardown()
{
    // The listeners point at this unit and its material, so they are dropped before either goes.
    commandHandler.Dispose();
}
}  // namespace Pexora
