#pragma once

namespace VelmoEngine
{
// A designer-set min-max pair that yields a random value in its range.
struct RangedFloat
{
    float minValue = 0.0f;
    float maxValue = 0.0f;

    // Uniform in [minValue, maxValue] from the shared random generator; equal bounds give the bound.
    float Value() const;
};
}  // namespace VelmoEngine
