/*
 * Keeps which state plays, how far it has run and how long the fade from the previous one lasts.
 * Play and CrossFade both go through Start, which copies the new state's length and speed into
 * members and then tells the attached behaviours. Update advances from those copies alone, and
 * SetFloat refreshes the copied speed when the playing state's parameter changes.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Platform
{
namespace
{
// Overwrites the entry of a known id and appends otherwise, so an id occurs once per table and the
// first match in GetParameter is the only one.
template <typename T>
void SetParameter(std::vector<std::pair<int, T>>& table, int id, T value)
{
    for (auto& [key, stored] : table)
        if (key == id)
        {
            stored = value;
            return;
        }
    table.emplace_back(id, value);
}

template <typename T>
T GetParameter(const std::vector<std::pair<int, T>>& table, int id)
{
    for (const auto& [key, stored] : table)
        if (key == id)
            return stored;
    // An id never set reads as 0, or false for a trigger.
    return T{};
}

// 0 stands for "no parameter" and "top level", so an empty name must not be hashed.
int HashOrNone(std::string_view name)
{
    return name.empty() ? 0 : CAnimator::StringToHash(name);
}
}  // namespace

void CAnimator::AddState(const SStateDef& def)
{
    const int id = StringToHash(def.Name);
    if (HasState(id))
        return;
    // A length that is not positive becomes 1 s, since NormalizedTime divides by it.
    m_states.push_back({id, std::string(def.Name), def.LengthSeconds > 0.0f ? def.LengthSeconds : 1.0f,
                        HashOrNone(def.SpeedParameter), HashOrNone(def.StateMachine)});
}

void CAnimator::AddStateBehaviour(int stateId, std::unique_ptr<CStateMachineBehaviour> behaviour)
{
    m_behaviours.push_back({stateId, false, std::move(behaviour)});
}

void CAnimator::AddStateMachineBehaviour(int machineId, std::unique_ptr<CStateMachineBehaviour> behaviour)
{
    m_behaviours.push_back({machineId, true, std::move(behaviour)});
}

bool CAnimator::Play(int stateId, float normalizedTime)
{
    return Start(stateId, normalizedTime, 0.0f);
}

bool CAnimator::CrossFade(int stateId, float normalizedTransitionDuration)
{
    return Start(stateId, 0.0f, normalizedTransitionDuration);
}

// An unknown state returns before anything is changed, so the current state and any running fade
// go on.
bool CAnimator::Start(int stateId, float normalizedTime, float normalizedTransitionDuration)
{
    const SState* state = FindState(stateId);
    if (state == nullptr)
    {
        if (!m_reportedUnknownState)
            CLog::Error(Format("Animator of {0} has no state {1}", Object().Name(), stateId), &Object());
        m_reportedUnknownState = true;
        return false;
    }
    // Must be read before m_currentIndex moves, or the new state would be reported as the one
    // left.
    const SState* left = Playing();
    m_previous = m_current;
    m_current = stateId;
    // An index stays valid when AddState makes the vector reallocate; a stored pointer would not.
    m_currentIndex = state - m_states.data();
    m_playingLength = state->Length;
    m_playingSpeedParameter = state->SpeedParameter;
    // A speed parameter that was never set reads as 0, so the state stands still until SetFloat
    // gives it a value.
    m_playingSpeed = state->SpeedParameter != 0 ? GetFloat(state->SpeedParameter) : 1.0f;
    m_stateTime = normalizedTime * state->Length;
    m_transitionElapsed = 0.0f;
    // The first state has nothing to fade from and starts without a transition. Otherwise the
    // share becomes seconds: 0.25 of a 2 s state fades for 0.5 s, and a negative share counts as
    // 0.
    m_transitionDuration =
        m_previous != 0 ? std::max(0.0f, normalizedTransitionDuration) * state->Length : 0.0f;
    // Comes last, so a hook that sets the speed parameter through SetFloat also updates the speed
    // already copied for the new state.
    NotifySwitch(left, *state);
    return true;
}

void CAnimator::Update(float deltaSeconds)
{
    if (m_current != 0)
        m_stateTime += deltaSeconds * m_playingSpeed;
    // The fade runs on plain seconds; playback speed changes only the state time, so a state at
    // speed 0 still finishes its fade.
    if (IsInTransition())
        m_transitionElapsed += deltaSeconds;
}

float CAnimator::NormalizedTime() const
{
    return Playing() != nullptr ? m_stateTime / m_playingLength : 0.0f;
}

float CAnimator::StateSpeed() const
{
    return Playing() != nullptr ? m_playingSpeed : 1.0f;
}

void CAnimator::SetFloat(int id, float value)
{
    SetParameter(m_floats, id, value);
    // Id 0 is excluded because it marks a state without a speed parameter, whose speed has to stay
    // 1.
    if (id != 0 && id == m_playingSpeedParameter)
        m_playingSpeed = value;
}

float CAnimator::GetFloat(int id) const
{
    return GetParameter(m_floats, id);
}

void CAnimator::SetInteger(int id, int value)
{
    SetParameter(m_integers, id, value);
}

int CAnimator::GetInteger(int id) const
{
    return GetParameter(m_integers, id);
}

bool CAnimator::GetTrigger(int id) const
{
    return GetParameter(m_triggers, id);
}

void CAnimator::SetFlag(int id, bool value)
{
    SetParameter(m_triggers, id, value);
}

void CAnimator::Tick()
{
    Update(static_cast<float>(World().Clock().DeltaTime()));
}

const CAnimator::SState* CAnimator::FindState(int stateId) const
{
    for (const SState& state : m_states)
        if (state.Id == stateId)
            return &state;
    return nullptr;
}

void CAnimator::NotifySwitch(const SState* left, const SState& entered)
{
    // Copies: a hook may add states.
    const int leftId = left != nullptr ? left->Id : 0;
    const int leftMachine = left != nullptr ? left->Machine : 0;
    const int enteredId = entered.Id;
    const int enteredMachine = entered.Machine;
    // A restart of the same state, or a move within one machine, tells the state hooks but not the
    // machine hooks.
    const bool crossesMachines = leftMachine != enteredMachine;
    // By index: a hook may add behaviours.
    auto notify = [this](bool onMachine, int ownerId, auto hook)
    {
        // The size is read again on each pass, so a behaviour that a hook adds for the same owner
        // is told in this round too. Growth of the vector moves only the owning pointers, not the
        // behaviour whose hook is running.
        for (size_t i = 0; i < m_behaviours.size(); ++i)
            if (m_behaviours[i].OnMachine == onMachine && m_behaviours[i].OwnerId == ownerId)
                (m_behaviours[i].Behaviour.get()->*hook)(*this, ownerId);
    };
    // Leaving runs from the inside out and entering from the outside in: state exit, machine exit,
    // machine enter, state enter. A move from a machine to a top-level state skips the third step.
    if (leftId != 0)
        notify(false, leftId, &CStateMachineBehaviour::OnStateExit);
    if (crossesMachines && leftMachine != 0)
        notify(true, leftMachine, &CStateMachineBehaviour::OnStateMachineExit);
    if (crossesMachines && enteredMachine != 0)
        notify(true, enteredMachine, &CStateMachineBehaviour::OnStateMachineEnter);
    notify(false, enteredId, &CStateMachineBehaviour::OnStateEnter);
}
}  // namespace Platform
