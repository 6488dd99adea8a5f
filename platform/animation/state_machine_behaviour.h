#pragma once

namespace Platform
{
class CAnimator;

// Script attached to an animator state or sub-state machine, told when the animator enters or
// leaves it. Hooks run after the switch, so CurrentState already names the new state; they may
// write parameters but should not start other states.
class CStateMachineBehaviour
{
public:
    virtual ~CStateMachineBehaviour() = default;

    // Of a behaviour attached to that state.
    virtual void OnStateEnter(CAnimator& /*animator*/, int /*stateId*/) {}
    virtual void OnStateExit(CAnimator& /*animator*/, int /*stateId*/) {}
    // Of a behaviour attached to that sub-state machine: the first of its states is entered, or
    // the animator moved on to a state outside it.
    virtual void OnStateMachineEnter(CAnimator& /*animator*/, int /*machineId*/) {}
    virtual void OnStateMachineExit(CAnimator& /*animator*/, int /*machineId*/) {}
};
}  // namespace Platform
