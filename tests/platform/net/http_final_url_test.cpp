/*
 * Checks that a response names the address its body came from: the redirect's target after a 302,
 * and the requested address when there was no redirect or the transport reports none.
 */
#include <gtest/gtest.h>

#include "platform/net/http_client.h"
#include "tests/common/fake_http_transport.h"
#include "tests/common/local_http_server.h"

namespace
{
using PexoraTest::CLocalHttpServer;

TEST(HttpFinalUrlTest, TheAnswerTellsWhereItCameFromAfterRedirects)
{
    CLocalHttpServer target(CLocalHttpServer::Response(200, "moved here"));
    // The target has to exist first, because its address goes into this Location header. The zero
    // Content-Length tells the client that the redirect has no body to wait for.
    CLocalHttpServer mover("HTTP/1.1 302 Found\r\nLocation: " + target.Url("/new") +
                           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    const Platform::SHttpResponse moved = Platform::CHttpClient().Get(mover.Url("/old"));
    EXPECT_EQ(moved.Body, "moved here");
    EXPECT_EQ(moved.FinalUrl, target.Url("/new"));

    const Platform::SHttpResponse direct = Platform::CHttpClient().Get(target.Url("/file"));
    EXPECT_EQ(direct.FinalUrl, target.Url("/file"));
}

TEST(HttpFinalUrlTest, ATransportThatDoesNotSayAnswersFromTheRequestedAddress)
{
    auto transport = std::make_shared<PexoraTest::CFakeHttpTransport>();
    const auto request = Platform::CHttpClient(transport).GetAsync("https://cdn.example.com/a.json");
    transport->CompleteNext({200, "{}", "", ""});
    EXPECT_EQ(request->Response().FinalUrl, "https://cdn.example.com/a.json");
}
}  // namespace
