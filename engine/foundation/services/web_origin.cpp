#include "engine/foundation/services/web_origin.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace VelmoEngine
{
namespace
{
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
constexpr int kLastPort = 65535;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool IsPrintable(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
}

std::optional<int> ParsePort(std::string_view text)
{
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || port <= 0 ||
        port > kLastPort)
        return std::nullopt;
    return port;
}

bool IsIpv4Loopback(std::string_view host)
{
    if (!host.starts_with("127."))
        return false;
    int parts = 0;
    for (size_t start = 0; start <= host.size(); ++parts)
    {
        const size_t dot = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value > 255)
            return false;
        start = dot + 1;
    }
    return parts == 4;
}
}  // namespace

std::optional<SWebOrigin> SWebOrigin::Parse(std::string_view url)
{
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || !IsPrintable(url))
        return std::nullopt;
    SWebOrigin origin;
    origin.Scheme = Lower(url.substr(0, schemeEnd));
    if (origin.Scheme == "https")
        origin.Port = kHttpsPort;
    else if (origin.Scheme == "http")
        origin.Port = kHttpPort;
    else
        return std::nullopt;

    const std::string_view rest = url.substr(schemeEnd + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return std::nullopt;
    std::string_view host = authority;
    std::optional<std::string_view> port;
    if (authority.front() == '[')
    {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':')
            return std::nullopt;
        if (!after.empty())
            port = after.substr(1);
    }
    else if (const size_t colon = authority.find(':'); colon != std::string_view::npos)
    {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty())
        return std::nullopt;
    if (port)
    {
        const std::optional<int> number = ParsePort(*port);
        if (!number)
            return std::nullopt;
        origin.Port = *number;
    }
    origin.Host = Lower(host);
    return origin;
}

bool SWebOrigin::IsLoopback() const
{
    return Host == "localhost" || Host == "::1" || IsIpv4Loopback(Host);
}
}  // namespace VelmoEngine
