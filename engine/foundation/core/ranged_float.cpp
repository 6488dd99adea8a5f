/*
 * Draws anew on every call, so keep the result to reuse it.
 */
#include "engine/foundation/core/ranged_float.h"

#include "platform/core/random.h"

namespace VelmoEngine
{
float RangedFloat::Value() const
{
    return Platform::CRandom::Shared().Range(minValue, maxValue);
}
}  // namespace VelmoEngine
