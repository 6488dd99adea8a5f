#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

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
        m_startedUrls.push_back(request->Url());
    }

    const std::deque<std::shared_ptr<Platform::CHttpRequest>>& Pending() const { return m_pending; }
    const std::vector<std::string>& StartedUrls() const { return m_startedUrls; }
    int StartedCount() const { return static_cast<int>(m_startedUrls.size()); }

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
    std::vector<std::string> m_startedUrls;
};
}  // namespace PexoraTest
