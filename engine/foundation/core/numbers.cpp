#include "engine/foundation/core/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace VelmoEngine
{
namespace
{
constexpr int kPrefilledUpTo = 100;
// From here on float texts use the exponent form, as counts that large are only approximate.
constexpr double kExponentFrom = 1e15;

struct SCache
{
    // Keyed by the value rounded to one decimal, so nearby values share a text.
    std::unordered_map<double, std::string> Floats;
    std::unordered_map<int, std::string> Ints;

    SCache()
    {
        for (int i = 0; i <= kPrefilledUpTo; ++i)
        {
            Ints.emplace(i, std::to_string(i));
            Floats.emplace(static_cast<double>(i), std::to_string(i));
        }
    }
};

SCache& Cache()
{
    static SCache cache;
    return cache;
}

double RoundToTenths(float value)
{
    // A float times ten is exact in a double, so ties are found on the float's own value.
    const double tenths = std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
    return tenths == 0.0 ? 0.0 : tenths;  // no "-0"
}

std::string Text(double rounded)
{
    std::array<char, 64> buffer{};
    const auto format =
        std::fabs(rounded) < kExponentFrom ? std::chars_format::fixed : std::chars_format::general;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(rounded), format);
    return std::string(buffer.data(), result.ptr);
}

const std::string& NotANumber()
{
    static const std::string text = "NaN";
    return text;
}
}  // namespace

const std::string& CNumbers::Get(int value)
{
    auto& ints = Cache().Ints;
    const auto it = ints.find(value);
    if (it != ints.end())
        return it->second;
    return ints.emplace(value, std::to_string(value)).first->second;
}

const std::string& CNumbers::Get(float value)
{
    if (std::isnan(value))
        return NotANumber();
    auto& floats = Cache().Floats;
    const auto it = floats.find(RoundToTenths(value));
    if (it != floats.end())
        return it->second;
    return Add(value);
}

const std::string& CNumbers::Add(float value)
{
    if (std::isnan(value))
        return NotANumber();
    const double rounded = RoundToTenths(value);
    return Cache().Floats.try_emplace(rounded, Text(rounded)).first->second;
}
}  // namespace VelmoEngine
