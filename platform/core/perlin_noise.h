#pragma once

namespace Platform
{
// Two-dimensional gradient (Perlin) noise in [0, 1]; 0.5 at every whole-number point and for
// coordinates that are not finite. The same on every platform.
float PerlinNoise(float x, float y);
}  // namespace Platform
