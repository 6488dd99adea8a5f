#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/name_hash.h"
#include "platform/object/component.h"

namespace Platform
{
// A headless animator state machine: named states with their lengths, float parameters and triggers.
// Nothing is drawn; the animator keeps which state plays, for how long, and the blend from the
// previous one, so game code and tests can read them. States and parameters are looked up by the ids
// of StringToHash.
class CAnimator : public CComponent
{
public:
    static constexpr int StringToHash(std::string_view name) { return NameHash(name); }

    // The controller, set up by the object template. [Limit: lengthSeconds > 0]
    void AddState(std::string_view name, float lengthSeconds);
    bool HasState(int stateId) const { return FindState(stateId) != nullptr; }

    // Starts a state from its beginning at once. False for a state the controller lacks (logged once
    // per animator); the playing state then goes on.
    bool Play(int stateId);
    // Starts a state and fades the playing one out over a share of the new state's length.
    bool CrossFade(int stateId, float normalizedTransitionDuration);

    // 0 before any state played.
    int CurrentState() const { return m_current; }
    // The state fading out during a cross-fade, else 0.
    int PreviousState() const { return IsInTransition() ? m_previous : 0; }
    bool IsInTransition() const { return m_transitionElapsed < m_transitionDuration; }
    // Seconds since the current state started, and that time in lengths of the state.
    float StateTime() const { return m_stateTime; }
    float NormalizedTime() const;

    void SetFloat(int id, float value);
    // 0 for a parameter never set.
    float GetFloat(int id) const;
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
    };

    const SState* FindState(int stateId) const;
    void SetFlag(int id, bool value);

    std::vector<SState> m_states;
    std::vector<std::pair<int, float>> m_floats;
    std::vector<std::pair<int, bool>> m_triggers;
    int m_current = 0;
    int m_previous = 0;
    float m_stateTime = 0.0f;
    float m_transitionElapsed = 0.0f;
    float m_transitionDuration = 0.0f;
    bool m_reportedUnknownState = false;
};
}  // namespace Platform
