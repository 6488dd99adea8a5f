/*
 * Runs each GET on its own thread through a blocking libcurl session and turns the outcome into a
 * response. Start records the request and its thread under the mutex; the thread calls Perform,
 * then completes the request with what it returns. While curl runs, one callback gathers the body
 * and another polls the cancel flag. Failures travel as text in the response's Error. A finished
 * thread stays in the worker list until a later Start or the destructor joins it.
 */
#include "platform/net/curl_http_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/core/format.h"

namespace Platform
{
namespace
{
constexpr long kFirstErrorStatus = 400;

struct SCurlDeleter
{
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

struct STransfer
{
    const CHttpRequest* Request = nullptr;
    std::string Body;
    bool TooLarge = false;
};

// Any return other than the size offered makes curl stop the transfer. The limit itself is
// allowed: with 8388600 bytes held, 8 more fit the 8388608 limit, while a chunk of 9 is refused
// whole.
size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    auto* transfer = static_cast<STransfer*>(user);
    const size_t bytes = size * count;
    if (transfer->Body.size() + bytes > CCurlHttpTransport::kMaxBodyBytes)
    {
        transfer->TooLarge = true;
        return 0;  // curl reports a write error and stops
    }
    transfer->Body.append(data, bytes);
    return bytes;
}

// A nonzero return makes curl end with CURLE_ABORTED_BY_CALLBACK, so a cancel takes effect at
// curl's next progress call, not at once.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<STransfer*>(user)->Request->IsCancelled() ? 1 : 0;
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

std::shared_ptr<CCurlHttpTransport> CCurlHttpTransport::Shared()
{
    static const std::shared_ptr<CCurlHttpTransport> shared = std::make_shared<CCurlHttpTransport>();
    return shared;
}

CCurlHttpTransport::CCurlHttpTransport()
{
    InitCurlOnce();
}

// All requests are cancelled before the first join, so the workers wind down together instead of
// one after another. Holding the mutex while joining cannot deadlock, as workers never take it.
CCurlHttpTransport::~CCurlHttpTransport()
{
    std::lock_guard lock(m_mutex);
    for (SWorker& worker : m_workers)
        worker.Request->Cancel();
    for (SWorker& worker : m_workers)
        worker.Thread.join();
}

void CCurlHttpTransport::Start(const std::shared_ptr<CHttpRequest>& request)
{
    std::lock_guard lock(m_mutex);
    JoinFinished();
    // The lambda holds its own reference, so the request lives until it is completed even if the
    // caller drops it.
    m_workers.push_back({request, std::thread([request] { request->Complete(Perform(*request)); })});
}

// The caller must hold m_mutex. A std::thread destroyed while still joinable ends the program,
// hence the join before the entry is erased.
void CCurlHttpTransport::JoinFinished()
{
    std::erase_if(m_workers,
                  [](SWorker& worker)
                  {
                      if (!worker.Request->IsDone())
                          return false;
                      worker.Thread.join();  // the worker returns right after completing
                      return true;
                  });
}

SHttpResponse CCurlHttpTransport::Perform(const CHttpRequest& request)
{
    SHttpResponse response;
    std::unique_ptr<CURL, SCurlDeleter> curl(curl_easy_init());
    if (!curl)
    {
        response.Error = "Could not start an HTTP session";
        return response;
    }
    STransfer transfer{&request, {}, false};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.Url().c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get curl's alarms
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout().count()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Curl leaves progress reports off by default; without this the cancel flag would never be
    // read.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.StatusCode);
    const char* finalUrl = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl != nullptr)
        response.FinalUrl = finalUrl;
    response.Body = std::move(transfer.Body);
    // The size check comes first because curl reports that case as a mere write error. An HTTP
    // error is still CURLE_OK to curl, so a 404 reaches the last branch and keeps its body beside
    // the error text.
    if (transfer.TooLarge)
        response.Error = Format("Response larger than {0} bytes", kMaxBodyBytes);
    else if (code == CURLE_ABORTED_BY_CALLBACK)
        response.Error = "Request cancelled";
    else if (code != CURLE_OK)
        response.Error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    else if (response.StatusCode >= kFirstErrorStatus)
        response.Error = Format("HTTP error {0}", response.StatusCode);
    return response;
}
}  // namespace Platform
