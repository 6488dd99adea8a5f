#pragma once

#include <map>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/battle/pools/queue_component.h"
#include "game/battle/units/states/unit_state_base.h"
#include "game/battle/units/unit_attack.h"
#include "game/battle/units/unit_blackboard.h"
#include "game/battle/units/unit_command_handler.h"
#include "game/battle/units/unit_damage.h"
#include "game/battle/units/unit_health.h"
#include "game/battle/units/unit_material.h"
#include "game/battle/units/unit_sound.h"
#include "game/model/config/config_unit.h"
#include "game/model/player_data/player_data_unit.h"
#include "platform/object/component.h"

namespace Pexora
{
class CUnitAnimator;
class CUnitManager;
class CUnitMovement;
class CUnitShootPoint;
class IArenaServices;
class IUnitComponent;

// One ant unit on the arena: a pooled object made from its kind's template. It keeps its run-time values
// on a blackboard, its health and attack from the economy, its command handler and its own copy of each
// behaviour state. Other code acts on it through commands and the few operations below; the unit
// manager makes, pools and steps it.
class CUnitBase : public Platform::CComponent, public IQueueComponent
{
public:
    static constexpr float kSpeed = 2.0f;
    static constexpr float kBossSpeed = 4.0f;

    CUnitBase();

    // Builds the unit once, when the manager makes it. False (logged) when the template lacks the
    // movement or animator parts that every unit needs.
    bool Init(CUnitManager& owner, const CConfigUnit& unitConfig, int unitIndex);

    // The per-frame step: the active state, then every component with work each frame, then the blackboard.
    void UpdateUnit();
    // What UpdateUnit reads lies all over the heap, so the manager asks for it some units ahead: first
    // the unit's own fields, a few units later what they point at.
    void PrefetchFields() const;
    void PrefetchUpdate() const;
    // Full health and attack, ambient sound, agent on, Idle.
    void StartBattle();
    // Leaves the active state and starts the unit's state of that type.
    void ChangeState(EUnitState state);
    // A hit by another unit; ignored outside a battle and once dying.
    void DealDamage(const SUnitDamage& damage);

    void SetPosition(const glm::vec3& worldPosition);
    void SetPositionGrid(Vector2Int gridPosition) { blackboard.PositionGrid = gridPosition; }
    void SetRotation(const glm::quat& rotation);
    // The side it fights for, in its blackboard and its look.
    void SetTeam(ETeam team);
    void SetSpeed(float speed);

    // The saved record of the unit on its board cell, and of the unit in an inventory slot.
    SUnit GetPlayerData() const;
    SUnit GetPlayerData(Vector2Int inventory) const;
    // Where its projectiles start: the first shoot point, else its own position.
    glm::vec3 GetShootPoint() const;

    void OnEnqueue() override;
    void OnDequeue() override;
    // The unit's reaction to an active command; it then passes the command to its state and completes it.
    virtual void OnUnitCommand(CUnitCommand* command);
    // Back to a neutral unit: no state, agent off, blackboard cleared, sound and look reset.
    void Release();

    const CConfigUnit& Config() const { return *config; }
    int Index() const { return index; }
    CUnitManager& Manager() const { return *manager; }
    IArenaServices& Services() const;
    CUnitBlackboard& Blackboard() { return blackboard; }
    const CUnitBlackboard& Blackboard() const { return blackboard; }
    CUnitCommandHandler& CommandHandler() { return commandHandler; }
    const CUnitHealth& Health() const { return health; }
    const CUnitAttack& Attack() const { return attack; }
    const CUnitSound& Sound() const { return sound; }
    const CUnitMaterial& Material() const { return material; }
    CUnitMovement& Movement() const { return *movement; }
    CUnitAnimator& Animator() const { return *animator; }
    CUnitStateBase* ActiveState() const { return activeState; }
    CUnitStateBase* GetState(EUnitState type) const;

    // The economy's health or attack of this kind for its current team.
    int ComputeStatistic(EStatistic type) const;
    // The nearest living unit of the other team, or null.
    CUnitBase* FindNearestEnemy() const;

protected:
    void LateTick() override;
    void OnTeardown() override;

private:
    CUnitManager* manager = nullptr;
    const CConfigUnit* config = nullptr;
    int index = 0;
    CUnitBlackboard blackboard;
    CUnitCommandHandler commandHandler;
    CUnitHealth health;
    CUnitAttack attack;
    CUnitSound sound;
    CUnitMaterial material;
    std::vector<IUnitComponent*> components;
    std::vector<IUnitComponent*> steppedComponents;  // those with work each frame
    CUnitMovement* movement = nullptr;
    CUnitAnimator* animator = nullptr;
    std::vector<CUnitShootPoint*> shootPoints;
    std::map<EUnitState, std::unique_ptr<CUnitStateBase>> states;
    CUnitStateBase* activeState = nullptr;
};
}  // namespace Pexora
