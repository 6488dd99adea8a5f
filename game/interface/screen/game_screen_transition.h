#pragma once

#include <functional>
#include <vector>

#include <glm/vec4.hpp>

#include "game/model/config/config_field_enums.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
class CImage;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CCameraController;

// A full-screen curtain that rises from below to cover the screen and leaves upwards, tinted by a
// battle result. While it covers the screen the game camera renders nothing.
class CGameScreenTransition : public Platform::CComponent
{
public:
    enum class EMovement
    {
        None,
        In,
        Out,
    };

    static constexpr float TransitionDuration = 0.5f;  // [Units: s] each way
    static constexpr glm::vec4 Red{0.152f, 0.043f, 0.043f, 1.0f};
    static constexpr glm::vec4 Green{0.035f, 0.117f, 0.058f, 1.0f};
    static constexpr glm::vec4 Yellow{0.152f, 0.078f, 0.043f, 1.0f};
    static constexpr glm::vec4 RedLight{0.2745f, 0.0588f, 0.0588f, 1.0f};
    static constexpr glm::vec4 GreenLight{0.047f, 0.1921f, 0.0901f, 1.0f};
    static constexpr glm::vec4 YellowLight{0.26f, 0.08f, 0.04f, 1.0f};

    // Designer data, bound from the layout: the moving rectangle, the one whose height sizes the
    // travel, the images tinted light and those tinted dark.
    Platform::CRectTransform* content = nullptr;
    Platform::CRectTransform* transitionRectTransform = nullptr;
    std::vector<Platform::CImage*> transitions;
    std::vector<Platform::CImage*> backgrounds;

    // camera may be null (no culling then).
    void Init(CCameraController* camera);
    void SetState(bool state);
    bool IsActive() const { return isActive; }
    void SetColor(EBattleResult result);

    // A new show or hide stops a running movement where it is and starts its own from its own start;
    // the stopped movement's callbacks are not dropped but run when the new movement ends, before its
    // own, so whoever waits on the curtain always hears back.
    void ShowTransition(std::function<void()> onComplete);
    void HideTransition(std::function<void()> onComplete);
    // In, loadingAction, out, onComplete.
    void ShowLoading(std::function<void()> loadingAction, std::function<void()> onComplete);
    // Runs the callback when the running movement ends, or at once when none runs.
    void WhenMovementEnds(std::function<void()> callback);

    EMovement Movement() const { return movement; }
    bool IsMoving() const { return movement != EMovement::None; }
    // -1 below the screen, 0 covering it, 1 above it.
    float Position() const { return position; }

protected:
    void Tick() override;

private:
    void Start(EMovement next, std::function<void()> onComplete);
    void SetPosition(float p);
    void SetCulling(bool renderAll);
    void EndMovement();

    Platform::CCanvasGroup* canvasGroup = nullptr;
    CCameraController* cameraController = nullptr;
    float transitionHeight = 0.0f;  // [Units: canvas units]
    bool isActive = false;
    EMovement movement = EMovement::None;
    float seconds = 0.0f;
    float position = -1.0f;
    std::vector<std::function<void()>> pending;
    // The out-stage of a loading cycle: its callback, waiting for the in-stage to end.
    bool loadingOutPending = false;
    std::function<void()> loadingOnComplete;
};
}  // namespace Pexora
