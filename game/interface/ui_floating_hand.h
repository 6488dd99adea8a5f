#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "game/interface/floating/ui_floating_canvas.h"
#include "game/interface/floating_hand_command.h"
#include "platform/tween/tween_handle.h"

namespace Pexora
{
class CUiFloatingHandManager;

// A pooled pointing hand: it bobs over the element it follows, or swipes from one arena point to
// another again and again.
class CUiFloatingHand : public CUiFloatingCanvas<EFloatingHandType>
{
public:
    static constexpr float kPointSeconds = 0.6f;
    static constexpr float kSwipeMoveSeconds = 2.0f;
    // Targets beyond this share of the canvas from its centre are pointed at from the other side.
    static constexpr float kTurnAroundShare = 0.3f;
    // A hand hiding below this alpha is out of sight already.
    static constexpr float kInvisibleAlpha = 0.1f;

    // Designer data, bound from the layout: its kind and the hand image's rectangle.
    EFloatingHandType type = EFloatingHandType::Point;
    Platform::CRectTransform* content = nullptr;

    EFloatingHandType Type() const override { return type; }
    const SFloatingHandCommand& Command() const { return command; }

    void InitObject(int itemIndex) override;
    void Init(CUiFloatingHandManager& owner, const SFloatingHandCommand& handCommand);
    // Follows its target; the manager calls it every frame.
    void UpdateObject() override;
    void OnDequeue() override;
    // Back in the pool: fades out, then resets.
    void OnEnqueue() override;

private:
    void UpdateRotation();
    void SetAnimation();
    void SetState(bool state, std::function<void()> onComplete);
    void Release();
    void KillTweens();
    Platform::CTweenHandle FadeTo(float alpha, float seconds);
    // The target's centre on the canvas, origin at the canvas's centre.
    glm::vec2 TargetCanvasPosition() const;

    CUiFloatingHandManager* manager = nullptr;
    SFloatingHandCommand command{EFloatingHandSpace::None, nullptr};
    Platform::CTweenHandle sequence;
    glm::vec2 positionOrigin{0.0f};
    glm::vec2 positionOffset{0.0f};
};
}  // namespace Pexora
