/*
 * Checks how CVelmoServer finds the game server to use and reads the server status.
 * GetServerConfig runs as a routine in a stepped world and answers through a callback, either from
 * names looked up in a fake resolver or after fetching a version table from a local HTTP server.
 * GetServerStatus fetches a second document from the same content server. The helpers start a
 * request and step the world until the answer arrives, and the tests compare that answer with the
 * log and with the requests the local server received.
 */
#include "engine/foundation/services/velmo_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/object/world.h"
#include "tests/common/local_http_server.h"
#include "tests/common/log_capture.h"

namespace
{
using namespace VelmoEngine::Server;
using EErrorState = CVelmoServer::EErrorState;
using PexoraTest::CLocalHttpServer;
using Platform::EAddressFamily;
using Platform::SIpAddress;

// These ports are only compared with the answered config; no test connects to them.
constexpr int kDevelopPort = 7001;
constexpr int kMasterPort = 7002;
constexpr int kApprovalPort = 7003;
// With a sleep of 1 ms per frame, this bounds a wait at five seconds or a little more, so a
// missing answer ends the test instead of hanging it.
constexpr int kMaxFrames = 5000;

const SIpAddress kDevelopAddress{EAddressFamily::IPv4, "10.0.0.2"};
const SIpAddress kMasterAddress{EAddressFamily::IPv4, "10.0.0.3"};
const SIpAddress kLocalAddress{EAddressFamily::IPv4, "192.168.1.5"};

class CFakeResolver final : public Platform::IHostResolver
{
public:
    // An unknown name gives an empty list, not an exception; this is how the tests play a failed
    // lookup.
    std::vector<SIpAddress> Resolve(std::string_view name) const override
    {
        const auto found = Names.find(std::string(name));
        return found == Names.end() ? std::vector<SIpAddress>{} : found->second;
    }
    std::string LocalHostName() const override { return "devbox"; }

    // Open to the tests, which remove names to make a lookup fail. The master host has an IPv4 and
    // an IPv6 address, and the expected configs use the IPv4 one, which comes first.
    std::map<std::string, std::vector<SIpAddress>> Names{
        {"dev.example", {kDevelopAddress}},
        {"master.example", {kMasterAddress, {EAddressFamily::IPv6, "2001:db8::3"}}},
        {"devbox", {kLocalAddress}},
    };
};

struct SConfigAnswer
{
    // Starts as None so that an answer which was never filled in cannot pass for Ok.
    EErrorState State = EErrorState::None;
    std::optional<CServerConfig> Config;
};

struct SExpectedConfig
{
    SIpAddress Ip;
    int Port;
    EServerDb ServerDb;
    EServerSubType SubType;
};

// A failed ASSERT leaves this helper only, before the empty config would be read; the calling test
// goes on.
void ExpectConfig(const SConfigAnswer& answer, const SExpectedConfig& expected)
{
    EXPECT_EQ(answer.State, EErrorState::Ok);
    ASSERT_TRUE(answer.Config);
    EXPECT_EQ(answer.Config->Ip, expected.Ip);
    EXPECT_EQ(answer.Config->Host, expected.Ip.Text);
    EXPECT_EQ(answer.Config->Port, expected.Port);
    EXPECT_EQ(answer.Config->ServerDb, expected.ServerDb);
    EXPECT_EQ(answer.Config->SubType, expected.SubType);
}

// A complete raw response with an empty body; the length of 0 and the closed connection tell the
// client that nothing more follows.
std::string Redirect(const std::string& location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

class VelmoServerTest : public ::testing::Test
{
protected:
    // The server and the fixture share one resolver, so names removed later in a test take effect
    // on the next lookup.
    VelmoServerTest() { m_server->SetHostResolver(m_resolver); }

    // Hosts and ports stay the same in every test. It may be called again on the same server, and
    // the next request then uses the new settings.
    void Init(EServerType type, bool localServer, std::string cdnUrl, std::string version = "1.4.0")
    {
        m_server->Init(std::move(version), type, localServer, "dev.example", kDevelopPort, "master.example",
                       kMasterPort, kApprovalPort, std::move(cdnUrl));
    }

    // An empty result means that no answer came within the frame limit, which is not the same as
    // an answer that carries an error state.
    std::optional<SConfigAnswer> GetServerConfig()
    {
        std::optional<SConfigAnswer> answer;
        m_server->StartRoutine(m_server->GetServerConfig(
            [&answer](EErrorState state, const std::optional<CServerConfig>& config) {
                answer = SConfigAnswer{state, config};
            }));
        RunUntil([&answer] { return answer.has_value(); });
        return answer;
    }

    // The pair is (request succeeded, server status), so {true, false} is a valid report of false,
    // while {false, false} means that nothing usable was read.
    std::optional<std::pair<bool, bool>> GetServerStatus()
    {
        std::optional<std::pair<bool, bool>> answer;
        m_server->GetServerStatus([&answer](bool succeeded, bool status) { answer = {succeeded, status}; });
        RunUntil([&answer] { return answer.has_value(); });
        return answer;
    }

    // Frames run until the answer is in; the documents come from another thread meanwhile.
    void RunUntil(const std::function<bool()>& answered)
    {
        // The check after the step avoids a needless sleep once the answer is in.
        for (int frame = 0; frame < kMaxFrames && !answered(); ++frame)
        {
            m_world.Step(1.0 / 60.0);
            if (!answered())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::shared_ptr<CFakeResolver> m_resolver = std::make_shared<CFakeResolver>();
    Platform::CWorld m_world;
    // Built from m_world, so it has to be declared after it.
    CVelmoServer* m_server = m_world.CreateObject("Server").AddComponent<CVelmoServer>();
    PexoraTest::CLogCapture m_log;
};

TEST_F(VelmoServerTest, LocalAndDevelopServersAreResolvedDirectly)
{
    struct SCase
    {
        const char* Name;
        EServerType Type;
        bool Local;
        SExpectedConfig Expected;
    };
    const SCase cases[] = {
        {"develop",
         EServerType::Develop,
         false,
         {kDevelopAddress, kDevelopPort, EServerDb::Develop, EServerSubType::Main}},
        {"local master",
         EServerType::Master,
         true,
         {kLocalAddress, kMasterPort, EServerDb::Master, EServerSubType::Main}},
        {"local develop",
         EServerType::Develop,
         true,
         {kLocalAddress, kDevelopPort, EServerDb::Develop, EServerSubType::Main}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The local flag changes the address only: port and database still follow the server type.
        // Local master goes straight to the local address and skips the version table that a
        // master server otherwise needs.
        Init(c.Type, c.Local, "https://cdn.example.com");
        const std::optional<SConfigAnswer> answer = GetServerConfig();
        ASSERT_TRUE(answer);
        ExpectConfig(*answer, c.Expected);
    }
    EXPECT_TRUE(m_log.Lines().empty());
}

TEST_F(VelmoServerTest, TheConfigIsAnsweredOnTheFourthFrameAndReadsAsText)
{
    Init(EServerType::Develop, false, "");
    std::optional<SConfigAnswer> answer;
    m_server->StartRoutine(m_server->GetServerConfig(
        [&answer](EErrorState state, const std::optional<CServerConfig>& config) {
            answer = {state, config};
        }));
    // The routine takes its time even when the name resolves at once: three frames pass without an
    // answer and the fourth brings it.
    for (int frame = 1; frame <= 3; ++frame)
    {
        m_world.Step(1.0 / 60.0);
        EXPECT_FALSE(answer) << frame;
    }
    m_world.Step(1.0 / 60.0);
    ASSERT_TRUE(answer && answer->Config);
    EXPECT_EQ(answer->Config->ToString(),
              "Ip: 10.0.0.2, Host: 10.0.0.2, Port: 7001, ServerDb: Develop, SubType: Main");
}

TEST_F(VelmoServerTest, NamesThatDoNotResolveAreReported)
{
    // With no names left, both lookups fail but are told apart: a configured host gives
    // CantResolveHost, the machine's own name gives IpRequestFailed.
    m_resolver->Names.clear();
    Init(EServerType::Develop, false, "");
    EXPECT_EQ(GetServerConfig()->State, EErrorState::CantResolveHost);
    Init(EServerType::Master, true, "");
    EXPECT_EQ(GetServerConfig()->State, EErrorState::IpRequestFailed);
    EXPECT_EQ(m_log.Count("cannot be resolved"), 2u);
}

TEST_F(VelmoServerTest, AMissingServerTypeIsAnArgumentError)
{
    // With no type the routine ends in an error and never calls back. The helper would run through
    // all its frames waiting, so the test starts the routine itself and steps five frames, one
    // more than an answer needs.
    Init(EServerType::None, false, "");
    std::optional<SConfigAnswer> answer;
    m_server->StartRoutine(m_server->GetServerConfig(
        [&answer](EErrorState state, const std::optional<CServerConfig>& config) {
            answer = {state, config};
        }));
    for (int frame = 0; frame < 5; ++frame)
        m_world.Step(1.0 / 60.0);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(m_log.Contains("Nastav si typ serveru v CConfigServer (Parameter 'serverType')"));
}

TEST_F(VelmoServerTest, MasterIsPickedByTheVersionTableOnTheContentServer)
{
    struct SCase
    {
        const char* Name;
        std::string Response;
        std::string Version;
        std::optional<SExpectedConfig> Expected;  // none: IpRequestFailed
        std::vector<std::string> Errors;
    };
    // The row used is the one at or above the app's version. For 1.4.0 the row 1.3.9 is too low,
    // and 1.4.0 matches with Approval false, which means master. For 2.0.1 even 2.0 is too low, so
    // there is no entry.
    const std::string table =
        R"({"data":[{"MinVersion":"1.3.9","Approval":true},{"MinVersion":"1.4.0","Approval":false},)"
        R"({"MinVersion":"2.0","Approval":true}]})";
    // "next" is not a version and is passed over; were it used, its Approval of false would give
    // master. The row 1.5 is then above 1.4.0 and leads to the approval server, which is the
    // develop host on the approval port.
    const std::string approvalTable =
        R"({"data":[{"MinVersion":"next","Approval":false},{"MinVersion":"1.5","Approval":true}]})";
    const char* path = "/Data/VersionServerConfig.json";
    const SCase cases[] = {
        {"master row",
         CLocalHttpServer::Response(200, table),
         "1.4.0",
         SExpectedConfig{kMasterAddress, kMasterPort, EServerDb::Master, EServerSubType::Main},
         {}},
        {"approval row",
         CLocalHttpServer::Response(200, approvalTable),
         "1.4.0",
         SExpectedConfig{kDevelopAddress, kApprovalPort, EServerDb::MasterApproval, EServerSubType::Approval},
         {}},
        {"newer app",
         CLocalHttpServer::Response(200, table),
         "2.0.1",
         std::nullopt,
         {"/Data/VersionServerConfig.json has no entry at or above app version 2.0.1"}},
        {"empty table",
         CLocalHttpServer::Response(200, R"({"data":[]})"),
         "1.4.0",
         std::nullopt,
         {"/Data/VersionServerConfig.json has no entry at or above app version 1.4.0"}},
        {"app version no version",
         CLocalHttpServer::Response(200, table),
         "dev build",
         std::nullopt,
         {"The app version \"dev build\" is not a version"}},
        {"server error",
         CLocalHttpServer::Response(404, "missing"),
         "1.4.0",
         std::nullopt,
         {"Server IP sync failed"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        m_log.Clear();
        // A new content server for each case, alive until its last request line has been read
        // below.
        CLocalHttpServer content(c.Response);
        // The base address ends in a slash here and not in the tests that pass Url(""), yet the
        // requested path starts with a single slash either way.
        Init(EServerType::Master, false, content.Url("/"), c.Version);
        const std::optional<SConfigAnswer> answer = GetServerConfig();
        ASSERT_TRUE(answer);
        if (c.Expected)
            ExpectConfig(*answer, *c.Expected);
        else
        {
            EXPECT_EQ(answer->State, EErrorState::IpRequestFailed);
            EXPECT_FALSE(answer->Config);
        }
        // The whole list of errors is compared, so an extra message fails the case as much as a
        // missing one.
        EXPECT_EQ(m_log.Lines(Platform::ELogLevel::Error), c.Errors);
        // Holds for "dev build" too: the table is fetched even when the app's own version cannot
        // be read.
        EXPECT_EQ(content.LastRequestLine(), std::string("GET ") + path + " HTTP/1.1");
    }
}

TEST_F(VelmoServerTest, AMalformedVersionTableFailsWithTheReason)
{
    // In turn: text that is not JSON, an object without "data", "data" that is not an array, an
    // Approval that is not a bool, and an array at the top level.
    for (const char* body : {"{not json", R"({"rows":[]})", R"({"data":{"MinVersion":"1.5"}})",
                             R"({"data":[{"MinVersion":"1.5","Approval":"yes"}]})", "[]"})
    {
        SCOPED_TRACE(body);
        m_log.Clear();
        CLocalHttpServer content(CLocalHttpServer::Response(200, body));
        Init(EServerType::Master, false, content.Url(""));
        const std::optional<SConfigAnswer> answer = GetServerConfig();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->State, EErrorState::IpRequestFailed);
        // One error per failure, and the generic "Server IP sync failed" is not added to it.
        ASSERT_EQ(m_log.Lines(Platform::ELogLevel::Error).size(), 1u);
        EXPECT_TRUE(m_log.Contains("/Data/VersionServerConfig.json cannot be read: "));
    }
}

TEST_F(VelmoServerTest, AMasterHostThatDoesNotResolveIsReported)
{
    m_resolver->Names.erase("master.example");
    // The row 9.0 is above the app's 1.4.0 and not an approval row, so the table itself is fine
    // and the failure comes from looking up the master host.
    CLocalHttpServer content(
        CLocalHttpServer::Response(200, R"({"data":[{"MinVersion":"9.0","Approval":false}]})"));
    Init(EServerType::Master, false, content.Url(""));
    EXPECT_EQ(GetServerConfig()->State, EErrorState::CantResolveHost);
}

TEST_F(VelmoServerTest, ContentServerAddressesThatCouldBeTamperedWithAreRefusedUnasked)
{
    CLocalHttpServer content(CLocalHttpServer::Response(200, R"({"status":true})"));
    const std::string port = content.Url("").substr(std::string("http://127.0.0.1").size());
    for (const std::string& cdnUrl : {std::string("http://content.example.com"), "ftp://127.0.0.1" + port,
                                      "http://user@127.0.0.1" + port, content.Url("/?v=1"), std::string()})
    {
        SCOPED_TRACE(cdnUrl);
        m_log.Clear();
        Init(EServerType::Master, false, cdnUrl);
        EXPECT_EQ(GetServerConfig()->State, EErrorState::IpRequestFailed);
        EXPECT_EQ(GetServerStatus(), std::make_pair(false, false));
        const std::string refused = "The content server address \"" + cdnUrl + "\" is refused";
        // Twice for each address, once from the config request and once from the status request.
        EXPECT_EQ(m_log.Count(refused), 2u);
        EXPECT_EQ(m_log.Count("Server IP sync failed"), 1u);
        EXPECT_EQ(m_log.Count("Server status request failed"), 1u);
    }
    // Three of the addresses point at this very server, so a count of zero shows that the refusal
    // comes before anything is sent.
    EXPECT_EQ(content.RequestCount(), 0);
}

TEST_F(VelmoServerTest, DocumentsRedirectedAwayFromTheContentServerAreRefused)
{
    // The body holds a valid status of true, so the status request would succeed if the place it
    // came from did not matter.
    CLocalHttpServer elsewhere(CLocalHttpServer::Response(200, R"({"status":true,"data":[]})"));
    // Both documents are redirected to the same address, which is why one refusal text is counted
    // twice below.
    CLocalHttpServer content(Redirect(elsewhere.Url("/Data/ServerStatus.json")));
    Init(EServerType::Master, false, content.Url(""));

    EXPECT_EQ(GetServerStatus(), std::make_pair(false, false));
    EXPECT_EQ(GetServerConfig()->State, EErrorState::IpRequestFailed);
    // The redirects are followed, so both requests do arrive here; the answer is refused
    // afterwards, because of the address it came from.
    EXPECT_EQ(elsewhere.RequestCount(), 2);
    const std::string refused = "The answer came from \"" + elsewhere.Url("/Data/ServerStatus.json") + "\"";
    EXPECT_EQ(m_log.Count(refused), 2u);
    EXPECT_EQ(m_log.Count("Server status request failed"), 1u);
    EXPECT_EQ(m_log.Count("Server IP sync failed"), 1u);
}

TEST_F(VelmoServerTest, TheStatusDocumentIsReadOrItsFailureReported)
{
    struct SCase
    {
        std::string Response;
        std::pair<bool, bool> Answer;
        // Counts error-level lines only. The 500 case expects none although its note is in the
        // log, so that note has a lower level.
        size_t Errors;
        const char* Note;  // a fragment of the log, if any
    };
    const SCase cases[] = {
        {CLocalHttpServer::Response(200, R"({"status":true})"), {true, true}, 0, nullptr},
        {CLocalHttpServer::Response(200, R"({"status":false,"note":"maintenance"})"),
         {true, false},
         0,
         nullptr},
        {CLocalHttpServer::Response(200, "{oops"),
         {false, false},
         1,
         "/Data/ServerStatus.json cannot be read: "},
        {CLocalHttpServer::Response(200, R"({"up":true})"), {false, false}, 1, "no \"status\" in it"},
        {CLocalHttpServer::Response(200, R"({"status":"yes"})"), {false, false}, 1, "cannot be read"},
        // The server's own refusal is noted only.
        {CLocalHttpServer::Response(500, "down"), {false, false}, 0, "HTTP error 500"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Response);
        m_log.Clear();
        CLocalHttpServer content(c.Response);
        Init(EServerType::Master, false, content.Url("/"));
        EXPECT_EQ(GetServerStatus(), c.Answer);
        EXPECT_EQ(m_log.Lines(Platform::ELogLevel::Error).size(), c.Errors);
        // Cases without a note pass nullptr, which must not reach the text search.
        if (c.Note != nullptr)
        {
            EXPECT_TRUE(m_log.Contains(c.Note));
        }
        EXPECT_EQ(content.LastRequestLine(), "GET /Data/ServerStatus.json HTTP/1.1");
    }
}

TEST_F(VelmoServerTest, AContentServerThatDoesNotAnswerIsAnError)
{
    // The address outlives the server: when the inner block ends the server is gone, and the
    // address leads to a port where it no longer answers.
    std::string url;
    {
        CLocalHttpServer gone(CLocalHttpServer::Response(200, "{}"));
        url = gone.Url("");
    }
    Init(EServerType::Master, false, url);
    EXPECT_EQ(GetServerStatus(), std::make_pair(false, false));
    // Unlike the 500 answer to a status request, no answer at all is reported as a failed request,
    // once for each of the two documents.
    EXPECT_EQ(GetServerConfig()->State, EErrorState::IpRequestFailed);
    EXPECT_EQ(m_log.Count("Server status request failed"), 1u);
    EXPECT_EQ(m_log.Count("Server IP sync failed"), 1u);
}
}  // namespace
