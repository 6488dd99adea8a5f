#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/http_transport.h"

namespace Platform
{
// GET over libcurl, one worker thread per request. Only http and https are spoken, redirects
// included. Destruction cancels what is in flight and waits for the workers.
class CCurlHttpTransport final : public IHttpTransport
{
public:
    // A larger body is refused rather than held in memory. [Units: bytes]
    static constexpr size_t kMaxBodyBytes = 8u * 1024u * 1024u;
    static constexpr long kMaxRedirects = 5;

    // The transport every client uses unless it is given another.
    static std::shared_ptr<CCurlHttpTransport> Shared();

    CCurlHttpTransport();
    ~CCurlHttpTransport() override;
    CCurlHttpTransport(const CCurlHttpTransport&) = delete;
    CCurlHttpTransport& operator=(const CCurlHttpTransport&) = delete;

    void Start(const std::shared_ptr<CHttpRequest>& request) override;

    // Runs one request on the calling thread.
    static SHttpResponse Perform(const CHttpRequest& request);

private:
    struct SWorker
    {
        std::shared_ptr<CHttpRequest> Request;
        std::thread Thread;
    };

    void JoinFinished();

    std::mutex m_mutex;
    std::vector<SWorker> m_workers;
};
}  // namespace Platform
