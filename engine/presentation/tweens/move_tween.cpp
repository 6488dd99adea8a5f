/*
 * Slides an object between two offsets from its local position, which is remembered at the start
 * so that Reset can put it back.
 */
#include "engine/presentation/tweens/move_tween.h"

#include "platform/object/object.h"
#include "platform/tween/tween_manager.h"

namespace VelmoEngine
{
Platform::CTweenHandle CMoveTween::StartTween(Platform::CObject& target)
{
    Platform::CTransform& transform = target.Transform();
    // Must be read before the start offset is applied, since both ends are measured from it: at
    // local x 10, offsets -2 and 3 run from 8 to 13.
    m_originalLocalPosition = transform.LocalPosition();
    transform.SetLocalPosition(m_originalLocalPosition + startPositionOffset);
    return Configure(Platform::CTweenManager::Current().LocalMove(
                         transform, m_originalLocalPosition + endPositionOffset, TimeSeconds()),
                     ease, repeatCount, pingPong);
}

void CMoveTween::Reset()
{
    if (Platform::CObject* target = Target())
        target->Transform().SetLocalPosition(m_originalLocalPosition);
}
}  // namespace VelmoEngine
