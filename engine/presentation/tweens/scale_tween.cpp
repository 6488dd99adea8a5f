/*
 * Scales an object between two multiples of its own local scale, which is saved at the start for
 * Reset.
 */
#include "engine/presentation/tweens/scale_tween.h"

#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"

namespace VelmoEngine
{
Platform::CTweenHandle CScaleTween::StartTween(Platform::CObject& target)
{
    Platform::CTransform& transform = target.Transform();
    // Read before the start factor is applied, or the factors would compound: a scale of 2 with
    // factors 0.5 and 1.5 runs from 1 to 3.
    m_originalLocalScale = transform.LocalScale();
    transform.SetLocalScale(startScale * m_originalLocalScale);
    return Configure(Platform::CTweenManager::Current().LocalScale(transform, endScale * m_originalLocalScale,
                                                                   TimeSeconds()),
                     ease, repeatCount, pingPong);
}

void CScaleTween::Reset()
{
    if (Platform::CObject* target = Target())
        target->Transform().SetLocalScale(m_originalLocalScale);
}
}  // namespace VelmoEngine
