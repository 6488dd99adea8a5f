#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "game/battle/units/unit_commands.h"
#include "game/model/config/config_field_enums.h"

namespace Pexora
{
class CUnitBase;
class CUnitCommand;

// One behaviour state of a unit, made per unit from its kind's state config. The unit calls these, not
// the engine: Start when the state becomes active, Update every frame while it is, Release when
// another state takes over, OnUnitCommand for every command the unit carries out meanwhile.
class CUnitStateBase
{
public:
    explicit CUnitStateBase(EUnitState type) : type(type) {}
    CUnitStateBase(const CUnitStateBase&) = delete;
    CUnitStateBase& operator=(const CUnitStateBase&) = delete;
    virtual ~CUnitStateBase() = default;

    // Keeps the unit and makes the state's commands.
    virtual void Init(CUnitBase& owner);
    virtual void Start() { stateTime = 0.0f; }
    virtual void Update();
    virtual void Release() {}
    virtual void OnUnitCommand(CUnitCommand* /*command*/) {}

    EUnitState Type() const { return type; }
    // Seconds in the state.
    float StateTime() const { return stateTime; }

protected:
    CUnitBase& Unit() const { return *unit; }
    // The frame time on the game clock.
    float DeltaTime() const;
    void ChangeState(EUnitState state) const;

    // The commands every state sends, refilled before each use.
    void PlayAnimation(EUnitAnimation animation);
    void MoveTo(const glm::vec3& position);
    void RotateTo(const glm::vec3& position, float speed);
    void PlaySound(EAudio sound);

    float stateTime = 0.0f;

private:
    EUnitState type;
    CUnitBase* unit = nullptr;
    std::optional<CUnitCommandAnimation> commandAnimation;
    std::optional<CUnitCommandMove> commandMove;
    std::optional<CUnitCommandRotateTo> commandRotateTo;
    std::optional<CUnitCommandSound> commandSound;
};
}  // namespace Pexora
