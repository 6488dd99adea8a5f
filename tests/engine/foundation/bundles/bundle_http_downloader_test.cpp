/*
 * Runs the HTTP downloader against a server on the local machine and checks what a bundle download
 * reports for a 200 answer and for a 404 one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/foundation/bundles/bundle_http_downloader.h"
#include "tests/common/local_http_server.h"

namespace
{
using VelmoEngine::CBundleHttpDownloader;

const VelmoEngine::SBundleDownloadResponse& WaitFor(VelmoEngine::IBundleDownload& download)
{
    // Polls at most 500 times, 10 ms apart, so a download that hangs fails its test after about
    // five seconds instead of blocking the run.
    for (int i = 0; i < 500 && !download.IsDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(download.IsDone());
    return download.Response();
}

TEST(BundleHttpDownloaderTest, BodyAndErrorsReachTheBundleManager)
{
    PexoraTest::CLocalHttpServer ok(PexoraTest::CLocalHttpServer::Response(200, "VBND-bytes"));
    CBundleHttpDownloader downloader;
    auto good = downloader.Download(ok.Url("/bundle"));
    const auto& body = WaitFor(*good);
    EXPECT_FALSE(body.ConnectionError);
    EXPECT_FALSE(body.ProtocolError);
    EXPECT_EQ(std::string(body.Body.begin(), body.Body.end()), "VBND-bytes");
    EXPECT_EQ(good->Progress(), 1.0f);

    PexoraTest::CLocalHttpServer missing(PexoraTest::CLocalHttpServer::Response(404, "gone"));
    auto notFound = downloader.Download(missing.Url("/bundle"));
    // A 404 has a body too, yet it must surface as a protocol error with a text.
    EXPECT_TRUE(WaitFor(*notFound).ProtocolError);
    EXPECT_FALSE(notFound->Response().Error.empty());
}
}  // namespace
