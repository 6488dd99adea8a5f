#pragma once

#include "engine/foundation/bundles/bundle_downloader.h"
#include "platform/net/http_client.h"

namespace VelmoEngine
{
// Fetches bundle files from the bundle server over the platform's HTTP client.
class CBundleHttpDownloader final : public IBundleDownloader
{
public:
    explicit CBundleHttpDownloader(Platform::CHttpClient client = {}) : m_client(std::move(client)) {}
    std::shared_ptr<IBundleDownload> Download(const std::string& url) override;

private:
    Platform::CHttpClient m_client;
};
}  // namespace VelmoEngine
