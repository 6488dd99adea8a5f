#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
enum class EAddressFamily : uint8_t
{
    None = 0,
    IPv4 = 1,
    IPv6 = 2,
};

// A network address in its numeric text form ("192.0.2.7", "2001:db8::1").
struct SIpAddress
{
    EAddressFamily Family = EAddressFamily::None;
    std::string Text;

    bool operator==(const SIpAddress&) const = default;
};

// Host-name resolution. The real one asks the system; tests inject their own.
class IHostResolver
{
public:
    virtual ~IHostResolver() = default;
    // The addresses of a host name, or the address itself for a numeric one, in the system's order;
    // empty when it cannot be resolved. May block while the system asks the network.
    virtual std::vector<SIpAddress> Resolve(std::string_view hostNameOrAddress) const = 0;
    // This machine's own host name; empty when the system has none.
    virtual std::string LocalHostName() const = 0;
};

// The system's resolver (getaddrinfo).
class CSystemHostResolver final : public IHostResolver
{
public:
    static std::shared_ptr<CSystemHostResolver> Shared();

    std::vector<SIpAddress> Resolve(std::string_view hostNameOrAddress) const override;
    std::string LocalHostName() const override;
};
}  // namespace Platform
