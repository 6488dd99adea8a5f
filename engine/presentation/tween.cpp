/*
 * Finds a tween's target through its tweener, or null without one.
 */
#include "engine/presentation/tween.h"

#include "engine/presentation/tweener.h"

namespace VelmoEngine
{
Platform::CObject* CTween::Target() const
{
    return tweener != nullptr ? &tweener->Target() : nullptr;
}
}  // namespace VelmoEngine
