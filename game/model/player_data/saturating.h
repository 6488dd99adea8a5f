#pragma once

#include <limits>

namespace Pexora
{
// a + b held at the int range: a counter or a purse from a hostile save can sit at the top of it, and
// one more victory or coin must not wrap it to a negative number.
constexpr int AddSaturated(int a, int b)
{
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
}  // namespace Pexora
