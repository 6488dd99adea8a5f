/*
 * Turns host names into numeric addresses through getaddrinfo and reads the machine's own name.
 * Resolve walks the list the system returns, has ToAddress write each entry as text, and keeps the
 * first of any equal ones. Failure shows only as an empty result, with no reason given.
 */
#include "platform/net/host_resolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>

namespace Platform
{
namespace
{
struct SAddrInfoDeleter
{
    void operator()(addrinfo* info) const { freeaddrinfo(info); }
};

// The family decides which socket address type the entry really holds. The buffer has the IPv6
// length, which also fits any IPv4 text. Other families give nullopt, which Resolve skips.
std::optional<SIpAddress> ToAddress(const addrinfo& entry)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (entry.ai_family == AF_INET)
    {
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry.ai_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr)
            return SIpAddress{EAddressFamily::IPv4, text.data()};
    }
    else if (entry.ai_family == AF_INET6)
    {
        const auto* address = reinterpret_cast<const sockaddr_in6*>(entry.ai_addr);
        if (inet_ntop(AF_INET6, &address->sin6_addr, text.data(), text.size()) != nullptr)
            return SIpAddress{EAddressFamily::IPv6, text.data()};
    }
    return std::nullopt;
}
}  // namespace

std::shared_ptr<CSystemHostResolver> CSystemHostResolver::Shared()
{
    static const std::shared_ptr<CSystemHostResolver> shared = std::make_shared<CSystemHostResolver>();
    return shared;
}

std::vector<SIpAddress> CSystemHostResolver::Resolve(std::string_view hostNameOrAddress) const
{
    std::vector<SIpAddress> addresses;
    if (hostNameOrAddress.empty())
        return addresses;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address rather than one per socket type
    addrinfo* found = nullptr;
    // The view need not end in a null character, so it is copied into a string that lives through
    // the call. On failure there is no list to free, so ownership is taken only afterwards.
    if (getaddrinfo(std::string(hostNameOrAddress).c_str(), nullptr, &hints, &found) != 0)
        return addresses;
    const std::unique_ptr<addrinfo, SAddrInfoDeleter> list(found);
    for (const addrinfo* entry = list.get(); entry != nullptr; entry = entry->ai_next)
    {
        const std::optional<SIpAddress> address = ToAddress(*entry);
        // Entries A, B, A give A, B: the system's order of preference survives.
        if (address && std::find(addresses.begin(), addresses.end(), *address) == addresses.end())
            addresses.push_back(*address);
    }
    return addresses;
}

std::string CSystemHostResolver::LocalHostName() const
{
    // The extra last byte is never offered to gethostname and stays zero, so the name is
    // terminated even if it was cut short.
    std::array<char, HOST_NAME_MAX + 1> name{};
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {};
    return name.data();
}
}  // namespace Platform
