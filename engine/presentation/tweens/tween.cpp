/*
 * Finds the preset's object through its tweener at each call, so CTween itself stores no pointer
 * to it.
 */
#include "engine/presentation/tweens/tween.h"

#include "engine/presentation/tweens/tweener.h"

namespace VelmoEngine
{
Platform::CObject* CTween::Target() const
{
    return tweener != nullptr ? &tweener->Target() : nullptr;
}
}  // namespace VelmoEngine
