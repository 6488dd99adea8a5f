/*
 * Drives the HTTP client against a server on the local machine, and once against a fake transport
 * that answers on demand. Get blocks until there is a response, while GetAsync hands back a
 * request that can be waited on, cancelled or polled. Failures of every kind tested here come back
 * as a response that did not succeed, not as an exception.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include "platform/net/curl_http_transport.h"
#include "tests/common/fake_http_transport.h"
#include "tests/common/local_http_server.h"

namespace
{
using PexoraTest::CLocalHttpServer;
using namespace std::chrono_literals;

TEST(HttpClientTest, AnswersStatusAndBodyOfALocalServer)
{
    const struct
    {
        int Status;
        std::string Body;
        bool Succeeded;
    } cases[] = {
        {200, "pong", true},
        {200, "", true},
        {404, "missing", false},
        {500, "broken", false},
    };
    for (const auto& c : cases)
    {
        CLocalHttpServer server(CLocalHttpServer::Response(c.Status, c.Body));
        const Platform::SHttpResponse response = Platform::CHttpClient().Get(server.Url("/probe?x=1"));
        EXPECT_EQ(response.StatusCode, c.Status);
        EXPECT_EQ(response.Body, c.Body);
        EXPECT_EQ(response.Succeeded(), c.Succeeded) << response.Error;
        // An HTTP error keeps its status and body and also fills Error: the 404 row yields the
        // body "missing" and the text "HTTP error 404".
        EXPECT_EQ(response.Error, c.Succeeded ? "" : "HTTP error " + std::to_string(c.Status));
        EXPECT_EQ(server.LastRequestLine(), "GET /probe?x=1 HTTP/1.1");
    }
}

TEST(HttpClientTest, AsyncRequestCompletesOnItsOwn)
{
    CLocalHttpServer server(CLocalHttpServer::Response(200, "ok"));
    // The temporary client is destroyed at the end of this statement, so the request has to
    // complete without it.
    const auto request = Platform::CHttpClient().GetAsync(server.Url());
    EXPECT_EQ(request->Wait().Body, "ok");
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST(HttpClientTest, SilentServerTimesOut)
{
    CLocalHttpServer server("");
    Platform::CHttpClient client;
    client.SetTimeout(200ms);
    const Platform::SHttpResponse response = client.Get(server.Url());
    EXPECT_FALSE(response.Succeeded());
    // No status line arrived, so the code stays 0 and only Error tells what happened.
    EXPECT_EQ(response.StatusCode, 0);
    EXPECT_NE(response.Error.find("timed out"), std::string::npos) << response.Error;
}

TEST(HttpClientTest, CancelledRequestCompletesWithAnError)
{
    CLocalHttpServer server("");
    const auto request = Platform::CHttpClient().GetAsync(server.Url());
    request->Cancel();
    EXPECT_EQ(request->Wait().Error, "Request cancelled");
}

TEST(HttpClientTest, RefusedConnectionAndOtherSchemesFail)
{
    std::string closedPort;
    {
        CLocalHttpServer server(CLocalHttpServer::Response(200, ""));
        // The address is kept while the server ends with this block, so nothing listens on that
        // port when the client connects.
        closedPort = server.Url();
    }
    const Platform::CHttpClient client;
    for (const std::string& url :
         {closedPort, std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/")})
    {
        const Platform::SHttpResponse response = client.Get(url);
        EXPECT_FALSE(response.Succeeded()) << url;
        // An empty body shows that the file address did not read a local file.
        EXPECT_TRUE(response.Body.empty()) << url;
    }
}

TEST(HttpClientTest, DestroyingTheTransportCancelsWhatIsInFlight)
{
    CLocalHttpServer server("");
    std::shared_ptr<Platform::CHttpRequest> request;
    {
        Platform::CHttpClient client(std::make_shared<Platform::CCurlHttpTransport>());
        // The long timeout cannot run out during the test, so it cannot be what completes the
        // request.
        client.SetTimeout(60s);
        request = client.GetAsync(server.Url());
    }
    // There is no Wait before this check: the request must already be done when the block that
    // owned the client and transport has been left.
    ASSERT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Response().Succeeded());
}

TEST(HttpClientTest, InjectedTransportSeesTheRequest)
{
    auto transport = std::make_shared<PexoraTest::CFakeHttpTransport>();
    Platform::CHttpClient client(transport);
    client.SetTimeout(1500ms);
    const auto request = client.GetAsync("https://example.com/status");
    // Stops the test before the element at index 0 is read from an empty list.
    ASSERT_EQ(transport->Pending().size(), 1u);
    EXPECT_EQ(transport->Pending()[0]->Url(), "https://example.com/status");
    EXPECT_EQ(transport->Pending()[0]->Timeout(), 1500ms);
    EXPECT_FALSE(request->IsDone());

    transport->CompleteNext({200, "fine", ""});
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Response().Body, "fine");
}
}  // namespace
