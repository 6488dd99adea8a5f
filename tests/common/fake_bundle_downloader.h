#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_downloader.h"

namespace PexoraTest
{
// A download that stays pending until the test completes it.
class CFakeBundleDownload final : public VelmoEngine::IBundleDownload
{
public:
    explicit CFakeBundleDownload(std::string url) : Url(std::move(url)) {}

    bool IsDone() const override { return m_done; }
    float Progress() const override { return m_done ? 1.0f : PendingProgress; }
    const VelmoEngine::SBundleDownloadResponse& Response() const override { return m_response; }
    void Abort() override
    {
        Aborted = true;
        Complete({true, false, "aborted", {}});
    }

    void Complete(VelmoEngine::SBundleDownloadResponse response)
    {
        if (m_done)
            return;
        m_response = std::move(response);
        m_done = true;
    }

    const std::string Url;
    float PendingProgress = 0.5f;
    bool Aborted = false;

private:
    bool m_done = false;
    VelmoEngine::SBundleDownloadResponse m_response;
};

// Bundle server stand-in: records every download and answers what the test serves for its URL
// (404 for anything else) when the test completes it.
class CFakeBundleDownloader final : public VelmoEngine::IBundleDownloader
{
public:
    std::shared_ptr<VelmoEngine::IBundleDownload> Download(const std::string& url) override
    {
        Downloads.push_back(std::make_shared<CFakeBundleDownload>(url));
        return Downloads.back();
    }

    void Serve(const std::string& url, std::vector<uint8_t> body)
    {
        m_served[url] = {false, false, "", std::move(body)};
    }
    void Serve(const std::string& url, VelmoEngine::SBundleDownloadResponse response)
    {
        m_served[url] = std::move(response);
    }

    // Completes every pending download of the URL (all URLs when empty).
    void Complete(const std::string& url = {})
    {
        for (const auto& download : Downloads)
            if (url.empty() || download->Url == url)
            {
                auto served = m_served.find(download->Url);
                download->Complete(served != m_served.end()
                                       ? served->second
                                       : VelmoEngine::SBundleDownloadResponse{false, true, "404", {}});
            }
    }

    std::vector<std::shared_ptr<CFakeBundleDownload>> Downloads;

private:
    std::map<std::string, VelmoEngine::SBundleDownloadResponse> m_served;
};
}  // namespace PexoraTest
