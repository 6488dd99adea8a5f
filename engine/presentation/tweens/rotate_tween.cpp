/*
 * Turns an object from startRotation to endRotation, remembering the local rotation it had so that
 * Reset can restore it.
 */
#include "engine/presentation/tweens/rotate_tween.h"

#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"

namespace VelmoEngine
{
Platform::CTweenHandle CRotateTween::StartTween(Platform::CObject& target)
{
    Platform::CTransform& transform = target.Transform();
    // Taken before the next line overwrites it; afterwards the object's own rotation could not be
    // recovered.
    m_originalLocalRotation = transform.LocalRotation();
    // Replaces the local rotation instead of adding to it, so the object's earlier angle has no
    // effect on where the turn begins.
    transform.SetLocalRotation(glm::quat(glm::radians(startRotation)));
    // No ease of its own: the library's default applies.
    return Configure(Platform::CTweenManager::Current().Rotate(transform, endRotation, TimeSeconds(),
                                                               Platform::ERotateMode::Shortest),
                     std::nullopt, repeatCount, pingPong);
}

void CRotateTween::Reset()
{
    if (Platform::CObject* target = Target())
        target->Transform().SetLocalRotation(m_originalLocalRotation);
}
}  // namespace VelmoEngine
