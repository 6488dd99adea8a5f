/*
 * Adapts the platform's asynchronous HTTP requests to the polled download interface. Download
 * wraps a new request; the caller polls IsDone and then reads the response, which is converted
 * once on first access.
 */
#include "engine/foundation/bundles/bundle_http_downloader.h"

namespace VelmoEngine
{
namespace
{
class CHttpBundleDownload final : public IBundleDownload
{
public:
    explicit CHttpBundleDownload(std::shared_ptr<Platform::CHttpRequest> request)
        : m_request(std::move(request))
    {
    }

    bool IsDone() const override { return m_request->IsDone(); }
    // Has no intermediate values: it jumps from 0 to 1 on completion.
    float Progress() const override { return IsDone() ? 1.0f : 0.0f; }
    const SBundleDownloadResponse& Response() const override
    {
        // Before completion this returns the default response without marking it converted, so a
        // later call still picks up the real one.
        if (!m_converted && IsDone())
        {
            const Platform::SHttpResponse& http = m_request->Response();
            // A failure without a status counts as a connection error, while a 404 sets only
            // ProtocolError.
            m_response.ConnectionError = http.StatusCode == 0 && !http.Succeeded();
            m_response.ProtocolError = http.StatusCode >= 400;
            m_response.Error = http.Error;
            m_response.Body.assign(http.Body.begin(), http.Body.end());
            m_converted = true;
        }
        return m_response;
    }
    void Abort() override { m_request->Cancel(); }

private:
    std::shared_ptr<Platform::CHttpRequest> m_request;
    mutable SBundleDownloadResponse m_response;
    mutable bool m_converted = false;
};
}  // namespace

std::shared_ptr<IBundleDownload> CBundleHttpDownloader::Download(const std::string& url)
{
    return std::make_shared<CHttpBundleDownload>(m_client.GetAsync(url));
}
}  // namespace VelmoEngine
