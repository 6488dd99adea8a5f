#pragma once

#include <cstdint>
#include <string>

#include "game/model/config/enum_table.h"

namespace Pexora
{
class CUnitBase;

#define PEXORA_EUNITCOMMANDSTATE(X) X(None, 0) X(Active, 1) X(Success, 2) X(Failed, 3)
PEXORA_ENUM(EUnitCommandState, int32_t, PEXORA_EUNITCOMMANDSTATE)

#define PEXORA_EUNITCOMMANDTYPE(X) \
    X(None, 0)                     \
    X(Idle, 1)                     \
    X(Move, 2)                     \
    X(Animation, 3)                \
    X(AttackMelee, 4)              \
    X(RotateTo, 5)                 \
    X(Death, 6) X(AttackRange, 7) X(ParticleSystem, 8) X(Sound, 9) X(Shake, 10) X(TakeDamage, 11)
PEXORA_ENUM(EUnitCommandType, int32_t, PEXORA_EUNITCOMMANDTYPE)

// Something a unit is asked to do. Units act only through commands: a state or the unit's health makes
// each command once, refills its payload and adds it to the unit's command handler, which dispatches
// and completes it at once.
class CUnitCommand
{
public:
    explicit CUnitCommand(CUnitBase& unit) : m_unit(&unit) {}
    CUnitCommand(const CUnitCommand&) = delete;
    CUnitCommand& operator=(const CUnitCommand&) = delete;
    virtual ~CUnitCommand() = default;

    virtual EUnitCommandType Type() const = 0;

    CUnitBase& Unit() const { return *m_unit; }
    EUnitCommandState Status() const { return m_status; }
    // A finished command (Success or Failed) leaves the unit's handler.
    void SetStatus(EUnitCommandState status);
    // Counts how often this command was added, so a listener that hears both notices of one dispatch
    // can tell them from the next dispatch.
    uint32_t DispatchCount() const { return m_dispatchCount; }

    // "{0} {1}": the command's class and its status.
    std::string ToString() const;

private:
    CUnitBase* m_unit;
    EUnitCommandState m_status = EUnitCommandState::None;
    uint32_t m_dispatchCount = 0;
};
}  // namespace Pexora
