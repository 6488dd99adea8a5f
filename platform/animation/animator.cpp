#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Platform
{
void CAnimator::AddState(std::string_view name, float lengthSeconds)
{
    const int id = StringToHash(name);
    if (HasState(id))
        return;
    m_states.push_back({id, std::string(name), lengthSeconds > 0.0f ? lengthSeconds : 1.0f});
}

bool CAnimator::Play(int stateId)
{
    return CrossFade(stateId, 0.0f);
}

bool CAnimator::CrossFade(int stateId, float normalizedTransitionDuration)
{
    const SState* state = FindState(stateId);
    if (state == nullptr)
    {
        if (!m_reportedUnknownState)
            CLog::Error(Format("Animator of {0} has no state {1}", Object().Name(), stateId), &Object());
        m_reportedUnknownState = true;
        return false;
    }
    m_previous = m_current;
    m_current = stateId;
    m_stateTime = 0.0f;
    m_transitionElapsed = 0.0f;
    m_transitionDuration =
        m_previous != 0 ? std::max(0.0f, normalizedTransitionDuration) * state->Length : 0.0f;
    return true;
}

float CAnimator::NormalizedTime() const
{
    const SState* state = FindState(m_current);
    return state != nullptr ? m_stateTime / state->Length : 0.0f;
}

void CAnimator::SetFloat(int id, float value)
{
    for (auto& [key, stored] : m_floats)
        if (key == id)
        {
            stored = value;
            return;
        }
    m_floats.emplace_back(id, value);
}

float CAnimator::GetFloat(int id) const
{
    for (const auto& [key, stored] : m_floats)
        if (key == id)
            return stored;
    return 0.0f;
}

bool CAnimator::GetTrigger(int id) const
{
    for (const auto& [key, set] : m_triggers)
        if (key == id)
            return set;
    return false;
}

void CAnimator::Tick()
{
    const auto delta = static_cast<float>(World().Clock().DeltaTime());
    if (m_current != 0)
        m_stateTime += delta;
    if (IsInTransition())
        m_transitionElapsed += delta;
}

const CAnimator::SState* CAnimator::FindState(int stateId) const
{
    for (const SState& state : m_states)
        if (state.Id == stateId)
            return &state;
    return nullptr;
}

void CAnimator::SetFlag(int id, bool value)
{
    for (auto& [key, set] : m_triggers)
        if (key == id)
        {
            set = value;
            return;
        }
    m_triggers.emplace_back(id, value);
}
}  // namespace Platform
