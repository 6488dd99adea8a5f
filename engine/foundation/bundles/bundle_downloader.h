#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VelmoEngine
{
struct SBundleDownloadResponse
{
    bool ConnectionError = false;  // no answer from the server
    bool ProtocolError = false;    // the server answered with an error status
    std::string Error;             // what went wrong; empty on success
    std::vector<uint8_t> Body;
};

// One download in flight, polled from the main thread.
class IBundleDownload
{
public:
    virtual ~IBundleDownload() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;  // [0, 1]
    // Only valid once IsDone.
    virtual const SBundleDownloadResponse& Response() const = 0;
    virtual void Abort() = 0;
};

// How bundle files are fetched from the bundle server; the game gives the manager one over its
// HTTP client, tests give it a fake.
class IBundleDownloader
{
public:
    virtual ~IBundleDownloader() = default;
    virtual std::shared_ptr<IBundleDownload> Download(const std::string& url) = 0;
};
}  // namespace VelmoEngine
