#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace VelmoEngine
{
// Math helpers with the engine's own rounding rule. Conversions to integers saturate: a value
// beyond the integer's range answers its nearest end and NaN answers 0.
class CMath
{
public:
    // Rounds half up on the next decimal digit for positive values and cuts negative values
    // toward zero: Round(2.345, 2) = 2.35, Round(-2.5, 0) = -2. Decimals below 0 count as 0.
    static double Round(double val, int decimals);
    static float Round(float val, int decimals);
    static glm::vec2 Round(const glm::vec2& val, int decimals);
    static int RoundToInt(float val);

    static int FloorToInt(float val);
    static int FloorToInt(double val);
    static int CeilToInt(float val);
    static int CeilToInt(double val);
    static float Floor(float val);

    // The absolute value; the lowest integer answers the highest one instead of overflowing.
    static int Abs(int val);
    static int64_t Abs(int64_t val);
    static float Abs(float val);
    static double Abs(double val);

    static int Min(int a, int b) { return a < b ? a : b; }
    static int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }

    static float Pow(float val, float exponent);
    static float Log10(float val);
    static float Atan2(float y, float x);
    // The platform's two-dimensional Perlin noise, in [0, 1].
    static float PerlinNoise(float x, float y);

    static float Clamp(float val, float min, float max);
    static int Clamp(int val, int min, int max);
    static float Clamp01(float val);

    static bool Approx(float x, float y, float eps) { return -eps <= x - y && x - y <= eps; }
    static bool Approx0(float x) { return -0.000001f < x && x < 0.000001f; }
    static bool Approx1(float x) { return 0.999999f < x && x < 1.000001f; }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    static float LerpAngle(float a, float b, float t);

    // Saturating conversions behind every *ToInt above.
    static int ToInt(double val);
    static int64_t ToInt64(double val);
};
}  // namespace VelmoEngine
