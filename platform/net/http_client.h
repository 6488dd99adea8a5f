#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/net/http_request.h"
#include "platform/net/http_transport.h"

namespace Platform
{
// HTTP GET with a time limit. Copies share the transport.
class CHttpClient
{
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    // Over the shared curl transport.
    CHttpClient();
    // A null transport means the shared curl one.
    explicit CHttpClient(std::shared_ptr<IHttpTransport> transport);

    std::chrono::milliseconds Timeout() const { return m_timeout; }
    void SetTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // Starts a GET and returns at once; poll the request's IsDone.
    std::shared_ptr<CHttpRequest> GetAsync(std::string url) const;
    // Blocks until the GET completes or times out.
    SHttpResponse Get(std::string url) const;

private:
    std::shared_ptr<IHttpTransport> m_transport;
    std::chrono::milliseconds m_timeout = kDefaultTimeout;
};
}  // namespace Platform
