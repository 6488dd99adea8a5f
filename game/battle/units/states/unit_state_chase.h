#pragma once

#include <glm/vec3.hpp>

#include "game/battle/units/states/unit_state_base.h"
#include "platform/object/life_token.h"

namespace Pexora
{
// Walks up to the nearest living enemy, stopping short of it by its radius, and attacks once in range.
// The target is chosen again on every tenth frame, on frames that end in the unit kind's last digit,
// so the units of one kind re-target together and other kinds on other frames.
class CUnitStateChase final : public CUnitStateBase
{
public:
    static constexpr int RefreshFrame = 10;
    static constexpr float kStepSoundMinSeconds = 0.4f;
    static constexpr float kStepSoundMaxSeconds = 0.6f;

    explicit CUnitStateChase(float soundDelay) : CUnitStateBase(EUnitState::Chase), soundDelay(soundDelay) {}

    void Start() override;
    void Update() override;
    // The unit steers around others again.
    void Release() override;
    void UpdateTarget();
    void UpdateSound();

    CUnitBase* Target() const { return target.Get(); }

private:
    // The target is near enough for the avoidance to steer around it.
    bool IsClosingIn() const;

    // Where the last re-targeting asked the mesh about and what it found: units held up in a crowd
    // ask about the very same point again and again.
    struct SSampledGoal
    {
        bool Valid = false;
        glm::vec3 Goal{0.0f};
        bool Found = false;
        glm::vec3 Sampled{0.0f};
    };

    float soundDelay;
    Platform::CHandle<CUnitBase> target;
    SSampledGoal sampledGoal;
    float soundTime = 0.0f;
};
}  // namespace Pexora
