#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VelmoEngine
{
// A bundle's 128-bit version hash; its text form is 32 hexadecimal digits.
struct SHash128
{
    uint64_t High = 0;
    uint64_t Low = 0;

    // Nothing unless the text is exactly 32 hexadecimal digits (either case).
    static std::optional<SHash128> Parse(std::string_view text);
    // 32 lowercase hexadecimal digits.
    std::string ToString() const;

    bool operator==(const SHash128&) const = default;
};
}  // namespace VelmoEngine
