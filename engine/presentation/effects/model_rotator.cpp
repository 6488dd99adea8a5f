/*
 * Turns pointer drags, leftover momentum and per-axis automatic speeds into rotation of a target
 * object. Pointer events and rotation steps meet in deltaDragVector: drags overwrite it, and steps
 * read it and, with smooth moves, wear it down. Steps come from Tick on game time, or from a
 * routine started on activation when the time scale is ignored. In exclusive control, controlLock
 * settles once per gesture whether the rotator or the parent scroll view gets the drag, and the
 * end of the drag frees it. Init has to run before any step, because the loops over the axes also
 * need axisAutoSpeed filled.
 */
#include "engine/presentation/effects/model_rotator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/foundation/core/math.h"
#include "engine/foundation/core/platform_flags.h"
#include "engine/presentation/tweens/euler_angles.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
namespace
{
// Stops at zero instead of crossing it: 0.25 with a step of 0.1 goes 0.15, 0.05, 0. The step must
// not be negative, or the value would grow.
float MoveTowardsZero(float value, float step)
{
    return value > 0.0f ? std::max(0.0f, value - step) : std::min(0.0f, value + step);
}

// Zero counts as positive, so multiplying by the result never wipes out a speed.
float SignOf(float value)
{
    return value < 0.0f ? -1.0f : 1.0f;
}
}  // namespace

Platform::CTransform* CModelRotator::ObjectToRotate() const
{
    Platform::CObject* object = objectToRotate.Get();
    return object != nullptr ? &object->Transform() : nullptr;
}

void CModelRotator::SetObjectToRotate(Platform::CTransform* pObject)
{
    if (pObject != nullptr)
        objectToRotate = &pObject->Object();
}

float CModelRotator::Get(const glm::vec2& vector, EControlAxis axis)
{
    switch (axis)
    {
        case EControlAxis::X:
            return vector.x;
        case EControlAxis::Y:
            return vector.y;
        default:
            return 0.0f;
    }
}

void CModelRotator::Set(glm::vec2& vector, EControlAxis axis, float value)
{
    if (axis == EControlAxis::X)
        vector.x = value;
    else if (axis == EControlAxis::Y)
        vector.y = value;
}

void CModelRotator::Init()
{
    if (isInited)
        return;
    isInited = true;
    fixedUnscaledDeltaTime = kPhysicsStepSeconds;
    // A working copy, index for index with controlledAxes, because the end of a drag may flip its
    // signs while the configured speeds stay for Reset.
    axisAutoSpeed.clear();
    for (const SAxisRotationInfo& info : controlledAxes)
        axisAutoSpeed.push_back(info.AutoRotationSpeed);
    // What remains are the drag directions no controlled axis reads, which go to the scroll view.
    // With one axis reading X, only Y is left.
    parentAxes = {EControlAxis::X, EControlAxis::Y};
    for (const SAxisRotationInfo& info : controlledAxes)
        std::erase(parentAxes, info.DetectionAxis);
}

void CModelRotator::OnActivate()
{
    Init();
    TrySetStartingImpulse();
    // The routine is started nowhere else, so ignoreTimescale has to be set before activation.
    if (ignoreTimescale)
        rotationStepCoroutine = StartRoutine(RotationSteps());
}

void CModelRotator::OnDeactivate()
{
    if (ignoreTimescale)
    {
        StopRoutine(rotationStepCoroutine);
        rotationStepCoroutine = {};
    }
}

void CModelRotator::TrySetStartingImpulse()
{
    for (const SAxisRotationInfo& info : controlledAxes)
        if (info.OnEnableMaxImpulse)
            SetImpuls(info.DetectionAxis, info.MaxRotationSpeed);
}

// The loop has no end of its own; OnDeactivate stops it.
Platform::CRoutine CModelRotator::RotationSteps()
{
    while (true)
    {
        ProcessRotationStep();
        if (fixedUpdate)
            co_await Platform::WaitUnscaled(fixedUnscaledDeltaTime);
        else
            co_await Platform::NextFrame();
    }
}

void CModelRotator::Tick()
{
    // The routine does the stepping in this mode, so stepping here too would turn the model twice.
    if (ignoreTimescale)
        return;
    if (!fixedUpdate)
    {
        ProcessRotationStep();
        return;
    }
    // The world has no physics step of its own: run as many as the game time has covered.
    fixedStepTime += World().Clock().DeltaTime();
    // A frame of 0.05 s runs two steps of 0.02 s and carries 0.01 s over to the next frame.
    while (fixedStepTime >= fixedUnscaledDeltaTime)
    {
        fixedStepTime -= fixedUnscaledDeltaTime;
        FixedTick();
    }
}

void CModelRotator::FixedTick()
{
    ProcessRotationStep();
}

float CModelRotator::FrameTime() const
{
    const Platform::CFrameClock& clock = World().Clock();
    return static_cast<float>(ignoreTimescale ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void CModelRotator::ProcessRotationStep()
{
    // A finger that holds still has no delta in frames it was not reported in.
    const uint64_t frame = World().Clock().FrameCount();
    for (const auto& [id, held] : pointers)
    {
        // A copy, so that clearing the delta leaves the stored event alone.
        Platform::SPointerEventData data = held.Data;
        if (held.Frame != frame)
            data.Delta = glm::vec2(0.0f);
        Drag(data);
    }
    // While a finger is down, neither the autorotation nor the slowing of momentum runs. With
    // manual rotation off, both go on under the finger.
    if (enableManualRotation && dragTriggered)
        return;

    // Automatic speeds are degrees per physics step, so a frame of 0.01 s applies half of one.
    const float stepScale = fixedUpdate ? 1.0f : FrameTime() / fixedUnscaledDeltaTime;
    for (size_t i = 0; i < controlledAxes.size() && i < axisAutoSpeed.size(); ++i)
    {
        const SAxisRotationInfo& info = controlledAxes[i];
        const float speed = axisAutoSpeed[i] * stepScale;
        // With speed 2 and momentum 5 the fling turns the model; once the momentum has worn down
        // to 2, the autorotation takes over. A momentum of -5 against speed 2 loses at once.
        const float momentum = Get(deltaDragVector, info.DetectionAxis);
        // With smooth moves a fling outruns the autorotation until it slows below it.
        const bool autoRotate =
            info.EnableAutorotation &&
            (!enableSmoothMove || (speed >= 0.0f ? speed >= momentum : speed <= momentum));
        Rotate(GetRotationVector(info, autoRotate, speed) * autoRotationSpeed);
    }

    if (enableSmoothMove)
    {
        // Both components lose the same amount, so (0.25, -0.05) with a step of 0.1 becomes (0.15,
        // 0). A remainder too short to count is cut to zero.
        if (glm::length(deltaDragVector) > kMinDragLength)
            deltaDragVector = {MoveTowardsZero(deltaDragVector.x, smoothSloweringSpeed),
                               MoveTowardsZero(deltaDragVector.y, smoothSloweringSpeed)};
        else
            deltaDragVector = glm::vec2(0.0f);
    }
}

// The value is limited to the axis maximum on both sides, then negated: a drag of x = 8 with a
// maximum of 5, moving Y, gives (0, -5, 0). pValue is read only when pAuto is set.
glm::vec3 CModelRotator::GetRotationVector(const SAxisRotationInfo& pInfo, bool pAuto, float pValue) const
{
    float amount = 0.0f;
    if (pAuto)
        amount = CMath::Clamp(pValue, -pInfo.MaxRotationSpeed, pInfo.MaxRotationSpeed);
    else if (pInfo.DetectionAxis == EControlAxis::None)
        amount = std::min(0.0f, pInfo.MaxRotationSpeed);
    else
        amount = CMath::Clamp(Get(deltaDragVector, pInfo.DetectionAxis), -pInfo.MaxRotationSpeed,
                              pInfo.MaxRotationSpeed);
    switch (pInfo.MovingAxis)
    {
        case EAxis::X:
            return {-amount, 0.0f, 0.0f};
        case EAxis::Y:
            return {0.0f, -amount, 0.0f};
        case EAxis::Z:
            return {0.0f, 0.0f, -amount};
        default:
            return glm::vec3(0.0f);
    }
}

void CModelRotator::Rotate(const glm::vec3& degrees)
{
    if (Platform::CTransform* target = ObjectToRotate(); target != nullptr && degrees != glm::vec3(0.0f))
        target->SetRotation(CEulerAngles::RotateInWorld(target->Rotation(), degrees));
}

// Tried on press, on drag begin and on every drag until one direction leads, since a press may
// carry no movement yet. If only X is controlled, a delta of (2, 7) leads vertically and goes to
// the scroll view.
void CModelRotator::LockControlAxis(Platform::SPointerEventData& data)
{
    Platform::CScrollRect* scroll = parentScrollRect.Get();
    if (scroll == nullptr || !exclusiveControl || controlLock != EControlLock::None)
        return;
    const float horizontal = std::abs(data.Delta.x);
    const float vertical = std::abs(data.Delta.y);
    if (horizontal == vertical)
        return;  // undecided until one direction leads
    const EControlAxis axis = horizontal > vertical ? EControlAxis::X : EControlAxis::Y;
    if (std::find(parentAxes.begin(), parentAxes.end(), axis) != parentAxes.end())
    {
        controlLock = EControlLock::Parent;
        // The scroll view gets its begin event here, before Drag forwards the same event to its
        // OnDrag.
        scroll->OnBeginDrag(data);
    }
    else
    {
        controlLock = EControlLock::Rotator;
        dragTriggered = enableManualRotation;
    }
}

void CModelRotator::OnPointerDown(Platform::SPointerEventData& data)
{
    // A repeated press of a pointer already held is ignored.
    if (pointers.contains(data.PointerId))
        return;
    dragTriggered = true;
    pointers[data.PointerId] = {data, World().Clock().FrameCount()};
    LockControlAxis(data);
}

void CModelRotator::OnBeginDrag(Platform::SPointerEventData& data)
{
    LockControlAxis(data);
}

void CModelRotator::OnDrag(Platform::SPointerEventData& data)
{
    if (const auto held = pointers.find(data.PointerId); held != pointers.end())
        held->second = {data, World().Clock().FrameCount()};
    Drag(data);
}

void CModelRotator::Drag(Platform::SPointerEventData& data)
{
    // Must come before the check below, so the event that decides the owner already goes to it. An
    // undecided drag still turns the model.
    LockControlAxis(data);
    Platform::CScrollRect* scroll = parentScrollRect.Get();
    if (controlLock == EControlLock::Parent && scroll != nullptr)
    {
        scroll->OnDrag(data);
        return;
    }
    if (!enableManualRotation)
        return;
    deltaDragVector = data.Delta;
    // A finger that pauses clears the momentum but not this vector, so the last real direction is
    // still known on release.
    if (glm::length(deltaDragVector) >= kMinDragLength)
        lastNotNullDeltaDragVector = deltaDragVector;
    const float sensitivity = CPlatform::IsMobileDevice ? touchSensitivity : mouseSensitivity;
    for (size_t i = 0; i < controlledAxes.size() && i < axisAutoSpeed.size(); ++i)
        Rotate(controlledAxes[i].SensitivityMultiplier *
               GetRotationVector(controlledAxes[i], false, axisAutoSpeed[i]) * sensitivity);
}

void CModelRotator::OnPointerUp(Platform::SPointerEventData& data)
{
    // Releases of pointers that were not held are ignored.
    if (pointers.erase(data.PointerId) == 0)
        return;
    dragTriggered = false;
    OnEndDrag(data);
}

void CModelRotator::OnEndDrag(Platform::SPointerEventData& data)
{
    if (Platform::CScrollRect* scroll = parentScrollRect.Get())
        scroll->OnEndDrag(data);
    if (enableManualRotation)
    {
        deltaDragVector = data.Delta;
        for (size_t i = 0; i < controlledAxes.size() && i < axisAutoSpeed.size(); ++i)
        {
            const SAxisRotationInfo& info = controlledAxes[i];
            // An axis the player practically cannot turn keeps its automatic direction and its
            // unclamped momentum.
            if (info.SensitivityMultiplier <= kMinSensitivity)
                continue;
            // The autorotation carries on in the direction the player last dragged.
            axisAutoSpeed[i] =
                std::abs(axisAutoSpeed[i]) * SignOf(Get(lastNotNullDeltaDragVector, info.DetectionAxis));
            // The release delta becomes the fling's momentum, kept within the axis maximum.
            Set(deltaDragVector, info.DetectionAxis,
                CMath::Clamp(Get(deltaDragVector, info.DetectionAxis), -info.MaxRotationSpeed,
                             info.MaxRotationSpeed));
        }
    }
    // The gesture is over either way, so the next one may pick its owner again.
    controlLock = EControlLock::None;
    dragTriggered = false;
}

void CModelRotator::SetImpuls(EControlAxis pAxis)
{
    for (const SAxisRotationInfo& info : controlledAxes)
        if (Matches(info, pAxis))
            SetImpuls(info.DetectionAxis, info.MaxRotationSpeed);
}

// The sign of the last real drag is applied on top: with no momentum, a speed of 5 after a drag to
// x = -2 gives -5.
void CModelRotator::SetImpuls(EControlAxis pAxis, float pSpeed)
{
    const float momentum = Get(deltaDragVector, pAxis);
    const float amount = pSpeed >= 0.0f ? std::max(momentum, pSpeed) : std::min(momentum, pSpeed);
    Set(deltaDragVector, pAxis, amount * SignOf(Get(lastNotNullDeltaDragVector, pAxis)));
}

void CModelRotator::Reset(EControlAxis pAxis)
{
    // Fills axisAutoSpeed if this is called before the first activation; otherwise the loop would
    // have nothing to walk.
    Init();
    for (size_t i = 0; i < controlledAxes.size() && i < axisAutoSpeed.size(); ++i)
    {
        const SAxisRotationInfo& info = controlledAxes[i];
        if (!Matches(info, pAxis))
            continue;
        axisAutoSpeed[i] = info.AutoRotationSpeed;
        Set(deltaDragVector, info.DetectionAxis, info.EnableAutorotation ? info.AutoRotationSpeed : 0.0f);
        // Seeds the remembered direction with the configured one, so a release without a real drag
        // keeps it: a speed of -2 stores -0.01, and the flip on release gives -2 again.
        Set(lastNotNullDeltaDragVector, info.DetectionAxis,
            info.AutoRotationSpeed >= 0.0f ? kMinDragLength : -kMinDragLength);
    }
}

float CModelRotator::GetAxisValueDelta(EControlAxis pAxis) const
{
    return Get(deltaDragVector, pAxis);
}
}  // namespace VelmoEngine
