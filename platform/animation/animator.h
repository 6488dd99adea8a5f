#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/state_machine_behaviour.h"
#include "platform/core/name_hash.h"
#include "platform/object/component.h"

namespace Platform
{
// A headless animator state machine: named states with their lengths, float and integer
// parameters and triggers. Nothing is drawn; the animator keeps which state plays, where in it,
// and the blend from the previous one, so game code and tests can read them. States and parameters
// are looked up by the ids of StringToHash. It has one layer.
class CAnimator : public CComponent
{
public:
    static constexpr int StringToHash(std::string_view name) { return NameHash(name); }

    struct SStateDef
    {
        std::string_view Name;
        float LengthSeconds = 1.0f;  // [Units: s] [Limit: > 0]
        // Float parameter that multiplies the playback speed; negative plays backwards. Empty: 1.
        std::string_view SpeedParameter;
        // Sub-state machine holding the state; empty for the top level.
        std::string_view StateMachine;
    };

    // The controller, set up by the object template. A second state of a name is ignored.
    void AddState(const SStateDef& def);
    void AddState(std::string_view name, float lengthSeconds)
    {
        AddState({.Name = name, .LengthSeconds = lengthSeconds});
    }
    bool HasState(int stateId) const { return FindState(stateId) != nullptr; }
    // Behaviours told when the animator enters or leaves the state or the sub-state machine.
    void AddStateBehaviour(int stateId, std::unique_ptr<CStateMachineBehaviour> behaviour);
    void AddStateMachineBehaviour(int machineId, std::unique_ptr<CStateMachineBehaviour> behaviour);

    // Starts a state at once from its beginning, or from a normalised time. False for a state the
    // controller lacks (logged once per animator); the playing state then goes on.
    bool Play(int stateId) { return Play(stateId, 0.0f); }
    bool Play(int stateId, float normalizedTime);
    // Starts a state and fades the playing one out over a share of the new state's length.
    bool CrossFade(int stateId, float normalizedTransitionDuration);
    // Moves the playing state on by deltaSeconds times its speed, as each frame does while the
    // component is enabled; callable while disabled. 0 moves nothing.
    void Update(float deltaSeconds);

    // 0 before any state played.
    int CurrentState() const { return m_current; }
    // The state fading out during a cross-fade, else 0.
    int PreviousState() const { return IsInTransition() ? m_previous : 0; }
    bool IsInTransition() const { return m_transitionElapsed < m_transitionDuration; }
    // Where the current state is, in seconds and in lengths of the state. Not clamped: it runs
    // past 1 playing forwards and below 0 playing backwards.
    float StateTime() const { return m_stateTime; }
    float NormalizedTime() const;
    // The current state's playback speed now: its speed parameter's value, or 1.
    float StateSpeed() const;

    void SetFloat(int id, float value);
    // 0 for a parameter never set.
    float GetFloat(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    // A trigger stays set until reset.
    void SetTrigger(int id) { SetFlag(id, true); }
    void ResetTrigger(int id) { SetFlag(id, false); }
    bool GetTrigger(int id) const;

protected:
    void Tick() override;

private:
    struct SState
    {
        int Id = 0;
        std::string Name;
        float Length = 1.0f;
        int SpeedParameter = 0;  // 0: none
        int Machine = 0;         // 0: the top level
    };
    struct SBehaviour
    {
        int OwnerId = 0;
        bool OnMachine = false;  // attached to a sub-state machine, else to a state
        std::unique_ptr<CStateMachineBehaviour> Behaviour;
    };

    bool Start(int stateId, float normalizedTime, float normalizedTransitionDuration);
    const SState* FindState(int stateId) const;
    // The current state's entry, without a search: it is asked for every frame. Null before any played.
    const SState* Playing() const { return m_currentIndex >= 0 ? &m_states[m_currentIndex] : nullptr; }
    void SetFlag(int id, bool value);
    // Tells the behaviours of the state left and the state entered, and of their sub-state
    // machines when the switch crosses from one to another.
    void NotifySwitch(const SState* left, const SState& entered);

    std::vector<SState> m_states;
    std::vector<SBehaviour> m_behaviours;
    std::vector<std::pair<int, float>> m_floats;
    std::vector<std::pair<int, int>> m_integers;
    std::vector<std::pair<int, bool>> m_triggers;
    int m_current = 0;
    ptrdiff_t m_currentIndex = -1;  // of m_current in m_states, which only ever grows
    // What every frame reads of the playing state, kept here rather than looked up in the tables.
    float m_playingLength = 1.0f;
    int m_playingSpeedParameter = 0;  // 0: none
    float m_playingSpeed = 1.0f;      // its value, or 1
    int m_previous = 0;
    float m_stateTime = 0.0f;
    float m_transitionElapsed = 0.0f;
    float m_transitionDuration = 0.0f;
    bool m_reportedUnknownState = false;
};
}  // namespace Platform
