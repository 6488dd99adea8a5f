/*
 * Hands a response from the completing thread to those that wait or poll.
 */
#include "platform/net/http_request.h"

namespace Platform
{
const SHttpResponse& CHttpRequest::Wait() const
{
    std::unique_lock lock(m_mutex);
    m_doneSignal.wait(lock, [this] { return IsDone(); });
    return m_response;
}

void CHttpRequest::Complete(SHttpResponse response)
{
    {
        std::lock_guard lock(m_mutex);
        // A later completion is dropped, so references already handed out keep their contents.
        if (IsDone())
            return;
        m_response = std::move(response);
        if (m_response.FinalUrl.empty())
            m_response.FinalUrl = m_url;
        // Stored last: whoever sees true through IsDone also sees the finished response.
        m_done.store(true, std::memory_order_release);
    }
    m_doneSignal.notify_all();
}
}  // namespace Platform
