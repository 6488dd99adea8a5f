#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/presentation/tweens/axis_rotation_info.h"
#include "platform/object/life_token.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_component.h"

namespace VelmoEngine
{
// Turns a 3D model when the player drags on its interface area, keeps it turning by itself
// about chosen axes, and lets a fling carry on with momentum that slows down. Inside a scroll
// view with exclusive control, a drag along an axis the rotator does not read scrolls instead.
//
// It sets itself up when first activated, so a template fills its settings while the object is
// still inactive.
class CModelRotator : public Platform::CUiComponent,
                      public Platform::IPointerDownHandler,
                      public Platform::IBeginDragHandler,
                      public Platform::IDragHandler,
                      public Platform::IEndDragHandler,
                      public Platform::IPointerUpHandler
{
public:
    // The engine's physics step, which fixed-step rotation follows. [Units: s]
    static constexpr float kPhysicsStepSeconds = 0.02f;
    // Shorter drags and momenta count as none.
    static constexpr float kMinDragLength = 0.01f;
    static constexpr float kMinSensitivity = 0.0001f;

    Platform::CTransform* ObjectToRotate() const;
    // Null is ignored.
    void SetObjectToRotate(Platform::CTransform* pObject);
    bool IgnoreTimescale() const { return ignoreTimescale; }
    void SetIgnoreTimescale(bool pIgnore) { ignoreTimescale = pIgnore; }

    // Runs once.
    void Init();
    // Flings every axis that reads pAxis (every axis for None) at its full speed.
    void SetImpuls(EControlAxis pAxis);
    void SetImpuls(EControlAxis pAxis, float pSpeed);
    void Reset(EControlAxis pAxis);
    // The momentum on a drag direction; 0 for None.
    float GetAxisValueDelta(EControlAxis pAxis) const;

    void OnPointerDown(Platform::SPointerEventData& data) override;
    void OnBeginDrag(Platform::SPointerEventData& data) override;
    void OnDrag(Platform::SPointerEventData& data) override;
    void OnEndDrag(Platform::SPointerEventData& data) override;
    void OnPointerUp(Platform::SPointerEventData& data) override;

    glm::vec2 DeltaDragVector() const { return deltaDragVector; }
    float AxisAutoSpeed(size_t pIndex) const { return axisAutoSpeed.at(pIndex); }
    EControlLock ControlLock() const { return controlLock; }
    bool DragTriggered() const { return dragTriggered; }

    float autoRotationSpeed = 1.0f;
    float mouseSensitivity = 1.0f;
    float touchSensitivity = 1.0f;
    float smoothSloweringSpeed = 0.1f;  // momentum lost per step
    bool enableSmoothMove = false;
    bool enableManualRotation = true;
    bool fixedUpdate = true;  // step on the physics step rather than every frame
    Platform::CHandle<Platform::CScrollRect> parentScrollRect;
    bool exclusiveControl = false;
    std::vector<SAxisRotationInfo> controlledAxes;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

private:
    struct SHeldPointer
    {
        Platform::SPointerEventData Data;
        uint64_t Frame = 0;  // the frame its delta was reported in
    };

    void FixedTick();
    void ProcessRotationStep();
    Platform::CRoutine RotationSteps();
    void TrySetStartingImpulse();
    void LockControlAxis(Platform::SPointerEventData& data);
    void Drag(Platform::SPointerEventData& data);
    glm::vec3 GetRotationVector(const SAxisRotationInfo& pInfo, bool pAuto, float pValue) const;
    void Rotate(const glm::vec3& degrees);
    float FrameTime() const;
    // A drag direction's component of a 2D vector: x for X, y for Y, 0 for None.
    static float Get(const glm::vec2& vector, EControlAxis axis);
    // Writing None changes nothing.
    static void Set(glm::vec2& vector, EControlAxis axis, float value);
    static bool Matches(const SAxisRotationInfo& info, EControlAxis axis)
    {
        return axis == EControlAxis::None || info.DetectionAxis == axis;
    }

    Platform::CHandle<Platform::CObject> objectToRotate;
    bool ignoreTimescale = false;

    std::unordered_map<int, SHeldPointer> pointers;
    std::vector<float> axisAutoSpeed;
    glm::vec2 lastNotNullDeltaDragVector{0.0f};
    glm::vec2 deltaDragVector{0.0f};
    bool dragTriggered = false;
    bool isInited = false;
    Platform::CRoutineHandle rotationStepCoroutine;
    float fixedUnscaledDeltaTime = kPhysicsStepSeconds;
    double fixedStepTime = 0.0;  // game time not yet stepped [Units: s]
    EControlLock controlLock = EControlLock::None;
    std::vector<EControlAxis> parentAxes;
};
}  // namespace VelmoEngine
