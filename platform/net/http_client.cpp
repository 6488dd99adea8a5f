/*
 * Packs a URL and the client's current time limit into a request and starts it on the transport;
 * the blocking call is the asynchronous one plus a wait.
 */
#include "platform/net/http_client.h"

#include "platform/net/curl_http_transport.h"

namespace Platform
{
CHttpClient::CHttpClient() : m_transport(CCurlHttpTransport::Shared()) {}

CHttpClient::CHttpClient(std::shared_ptr<IHttpTransport> transport)
    : m_transport(transport ? std::move(transport) : CCurlHttpTransport::Shared())
{
}

std::shared_ptr<CHttpRequest> CHttpClient::GetAsync(std::string url) const
{
    auto request = std::make_shared<CHttpRequest>(std::move(url), m_timeout);
    m_transport->Start(request);
    return request;
}

SHttpResponse CHttpClient::Get(std::string url) const
{
    // The temporary pointer keeps the request alive until the response is copied out of it.
    return GetAsync(std::move(url))->Wait();
}
}  // namespace Platform
