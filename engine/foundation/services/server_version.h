#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>

namespace VelmoEngine::Server
{
// A version number of two to four whole parts ("1.4", "1.4.2", "1.4.2.7"). A missing part counts
// below every present one, so "1.4" < "1.4.0".
struct SVersion
{
    static constexpr int kMissing = -1;

    std::array<int, 4> Parts{kMissing, kMissing, kMissing, kMissing};

    static std::optional<SVersion> Parse(std::string_view text);

    auto operator<=>(const SVersion&) const = default;
};
}  // namespace VelmoEngine::Server
