#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VelmoEngine
{
// Where a web address points: scheme, host and port, the part that decides who answers.
struct SWebOrigin
{
    std::string Scheme;  // "http" or "https"
    std::string Host;    // lower case; an IPv6 address without its brackets
    int Port = 0;        // the scheme's own port when the address names none

    // Only absolute http and https addresses with a host; addresses with user names, spaces or
    // control characters are refused, as they are common ways to disguise the host.
    static std::optional<SWebOrigin> Parse(std::string_view url);

    // This machine: "localhost", 127.0.0.0/8 or ::1.
    bool IsLoopback() const;

    bool operator==(const SWebOrigin&) const = default;
};
}  // namespace VelmoEngine
