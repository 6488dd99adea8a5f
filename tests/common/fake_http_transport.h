#pragma once

#include <deque>
#include <memory>

#include "platform/net/http_transport.h"

namespace PexoraTest
{
// Holds every started request until the test completes it, in start order.
class CFakeHttpTransport final : public Platform::IHttpTransport
{
public:
    void Start(const std::shared_ptr<Platform::CHttpRequest>& request) override
    {
        m_pending.push_back(request);
        ++m_started;
    }

    const std::deque<std::shared_ptr<Platform::CHttpRequest>>& Pending() const { return m_pending; }
    int StartedCount() const { return m_started; }

    // Completes the oldest request still held; false when none is.
    bool CompleteNext(Platform::SHttpResponse response)
    {
        if (m_pending.empty())
            return false;
        m_pending.front()->Complete(std::move(response));
        m_pending.pop_front();
        return true;
    }

private:
    std::deque<std::shared_ptr<Platform::CHttpRequest>> m_pending;
    int m_started = 0;
};
}  // namespace PexoraTest
