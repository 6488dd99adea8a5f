#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

namespace Platform
{
struct SHttpResponse
{
    long StatusCode = 0;  // 0 when no response arrived
    std::string Body;
    // Empty on success; otherwise what went wrong (no connection, timeout, an HTTP error status).
    std::string Error;
    // The address the answer came from, after any redirects.
    std::string FinalUrl;

    bool Succeeded() const { return Error.empty(); }
};

// One GET in flight. The main thread polls IsDone or blocks in Wait; the transport completes it
// from its own thread.
class CHttpRequest
{
public:
    CHttpRequest(std::string url, std::chrono::milliseconds timeout)
        : m_url(std::move(url)), m_timeout(timeout)
    {
    }
    CHttpRequest(const CHttpRequest&) = delete;
    CHttpRequest& operator=(const CHttpRequest&) = delete;

    const std::string& Url() const { return m_url; }
    std::chrono::milliseconds Timeout() const { return m_timeout; }

    bool IsDone() const { return m_done.load(std::memory_order_acquire); }
    // Only valid once IsDone.
    const SHttpResponse& Response() const { return m_response; }
    const SHttpResponse& Wait() const;

    // Asks the transport to give up as soon as it can; the request still completes, with an error.
    void Cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool IsCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

    // Called once by the transport. A response without a final address came from the request's own.
    void Complete(SHttpResponse response);

private:
    std::string m_url;
    std::chrono::milliseconds m_timeout;
    SHttpResponse m_response;
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_cancelled = false;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_doneSignal;
};
}  // namespace Platform
