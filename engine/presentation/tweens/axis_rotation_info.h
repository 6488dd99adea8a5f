#pragma once

#include <cstdint>

namespace VelmoEngine
{
// A model axis that a rotator turns.
enum class EAxis : int32_t
{
    None = 0,
    X = 1,
    Y = 2,
    Z = 3,
};

// A drag direction that a rotator reads.
enum class EControlAxis : int32_t
{
    None = 0,
    X = 1,
    Y = 2,
};

// Who owns the current gesture: the enclosing scroll view or the rotator.
enum class EControlLock : int32_t
{
    None = 0,
    Parent = 1,
    Rotator = 2,
};

// One controlled axis of a model rotator.
struct SAxisRotationInfo
{
    EAxis MovingAxis = EAxis::None;
    EControlAxis DetectionAxis = EControlAxis::None;
    bool EnableAutorotation = false;
    bool OnEnableMaxImpulse = false;  // fling at full speed whenever the rotator is enabled
    float AutoRotationSpeed = 0.0f;
    float MaxRotationSpeed = 0.0f;
    float SensitivityMultiplier = 0.0f;
};
}  // namespace VelmoEngine
