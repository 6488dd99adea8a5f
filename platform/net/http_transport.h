#pragma once

#include <memory>

#include "platform/net/http_request.h"

namespace Platform
{
// Carries out GET requests. The real one talks to the network; tests inject their own.
class IHttpTransport
{
public:
    virtual ~IHttpTransport() = default;
    // Must not block: the request is completed later, from any thread.
    virtual void Start(const std::shared_ptr<CHttpRequest>& request) = 0;
};
}  // namespace Platform
