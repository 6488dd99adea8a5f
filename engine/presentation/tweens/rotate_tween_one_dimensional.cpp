/*
 * Spins an object from startRotation by a relative amount per run, after saving the local rotation
 * that Reset restores.
 */
#include "engine/presentation/tweens/rotate_tween_one_dimensional.h"

#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"

namespace VelmoEngine
{
Platform::CTweenHandle CRotateTweenOneDimensional::StartTween(Platform::CObject& target)
{
    Platform::CTransform& transform = target.Transform();
    m_originalLocalRotation = transform.LocalRotation();
    transform.SetLocalRotation(glm::quat(glm::radians(startRotation)));
    Platform::CTweenHandle tween = Platform::CTweenManager::Current().Rotate(
        transform, rotationSpeed, TimeSeconds(), Platform::ERotateMode::FullTurns);
    // Makes rotationSpeed an amount to add, not an angle to reach: from z 30, a speed of 720 ends
    // the run at 750, two full turns on.
    tween.SetRelative();
    // Linear ease keeps the speed even from one run to the next; any other would slow or jerk at
    // the joins.
    return Configure(tween, Platform::EEase::Linear, repeatCount, false);
}

void CRotateTweenOneDimensional::Reset()
{
    if (Platform::CObject* target = Target())
        target->Transform().SetLocalRotation(m_originalLocalRotation);
}
}  // namespace VelmoEngine
