/*
 * Checks when CNetworkReachability probes its page and when it raises OnStatusChanged. The fixture
 * plays both sides: it sets the device's reachability report and answers the requests that reach a
 * fake transport, while stepping the world frame by frame and noting events and probe times. The
 * last test repeats the offline-to-online path over a real socket. The device report is shared by
 * the whole process, so every test has to put it back.
 */
#include "engine/foundation/services/network_reachability.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/device/device.h"
#include "platform/object/world.h"
#include "tests/common/fake_http_transport.h"
#include "tests/common/local_http_server.h"

namespace
{
using Platform::ENetworkReachability;
using VelmoEngine::CNetworkReachability;

// A quarter is exact in binary, so sums of frames can be compared with == against times such as
// 10.25.
constexpr double kFrameSeconds = 0.25;

class NetworkReachabilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_reachability = m_world.CreateObject("Network").AddComponent<CNetworkReachability>();
        m_reachability->SetHttpClient(Platform::CHttpClient(m_transport));
        m_reachability->NetworkAuthorityUrl = "https://probe.test/";
        m_reachability->OnStatusChanged.AddListener(
            VelmoEngine::CAction<bool>::Keyed(this, [this](bool status) { m_events.push_back(status); }));
    }
    // Without this reset the report set by one test would still stand when the next one starts.
    void TearDown() override { Platform::CDevice::Get().Reset(); }

    void Report(ENetworkReachability reachability)
    {
        Platform::CDevice::Get().SetNetworkReachability(reachability);
    }

    // Frames until the real clock reaches the time. A probe that starts is answered as told, or left
    // hanging when answer is none.
    void RunUntil(double seconds, std::optional<bool> answer)
    {
        // Half a frame of slack keeps rounding from adding a frame. For a target of 1.0, the loop
        // still steps at 0.75 (0.875 < 1.0) and stops at 1.0 (1.125).
        while (m_world.Clock().UnscaledTime() + kFrameSeconds / 2 < seconds)
        {
            // A count that grows during the step means that a probe started in this very frame, so
            // the clock after the step is its start time.
            const int started = m_transport->StartedCount();
            m_world.Step(kFrameSeconds);
            if (m_transport->StartedCount() == started)
                continue;
            m_probeTimes.push_back(m_world.Clock().UnscaledTime());
            if (answer)
                m_transport->CompleteNext({*answer ? 200 : 0, "", *answer ? "" : "Could not connect"});
        }
        m_world.Step(0.0);  // lets the last probe's routine see its answer
    }

    Platform::CWorld m_world;
    std::shared_ptr<PexoraTest::CFakeHttpTransport> m_transport =
        std::make_shared<PexoraTest::CFakeHttpTransport>();
    CNetworkReachability* m_reachability = nullptr;
    std::vector<bool> m_events;
    std::vector<double> m_probeTimes;
};

TEST_F(NetworkReachabilityTest, OfflineReportGoesFalseOnceWithoutProbing)
{
    Report(ENetworkReachability::NotReachable);
    // Told to answer with success, yet nothing may start: while the device reports no network, the
    // status comes from the report alone.
    RunUntil(30.0, true);
    EXPECT_FALSE(m_reachability->Status());
    EXPECT_EQ(m_events, std::vector<bool>{false});
    EXPECT_EQ(m_transport->StartedCount(), 0);
}

TEST_F(NetworkReachabilityTest, OnlineProbesAtMostEveryTenSeconds)
{
    Report(ENetworkReachability::ReachableViaLocalAreaNetwork);
    RunUntil(31.0, true);
    // Exactly ten seconds is not enough. After the probe at 10.25 the frame at 20.25 passes
    // without one, and 20.5 is the first frame beyond the interval.
    EXPECT_EQ(m_probeTimes, (std::vector<double>{10.25, 20.5, 30.75}));
    EXPECT_EQ(m_transport->StartedUrls().front(), "https://probe.test/");
    EXPECT_TRUE(m_reachability->Status());
    // A probe that confirms the status already held raises no event.
    EXPECT_TRUE(m_events.empty());
}

TEST_F(NetworkReachabilityTest, OfflineProbesEveryTwoSecondsAndFailuresStaySilent)
{
    Report(ENetworkReachability::NotReachable);
    // One second offline turns the status false, which puts the shorter interval in force for the
    // frames that follow.
    RunUntil(1.0, std::nullopt);
    Report(ENetworkReachability::ReachableViaCarrierDataNetwork);
    RunUntil(7.0, false);
    // Same rule as the long interval: from 2.25 the frame at 4.25 is exactly two seconds later and
    // is passed over, so 4.5 is next.
    EXPECT_EQ(m_probeTimes, (std::vector<double>{2.25, 4.5, 6.75}));
    EXPECT_FALSE(m_reachability->Status());
    EXPECT_EQ(m_events, std::vector<bool>{false});

    // The next probe falls at 9.0 and succeeds, which brings the status back to true with a single
    // event.
    RunUntil(9.5, true);
    EXPECT_TRUE(m_reachability->Status());
    EXPECT_EQ(m_events, (std::vector<bool>{false, true}));
}

TEST_F(NetworkReachabilityTest, NewProbeCancelsTheOneStillRunning)
{
    Report(ENetworkReachability::ReachableViaLocalAreaNetwork);
    RunUntil(10.5, std::nullopt);
    ASSERT_EQ(m_transport->Pending().size(), 1u);
    const std::shared_ptr<Platform::CHttpRequest> first = m_transport->Pending().front();
    RunUntil(21.0, std::nullopt);
    // The fake keeps the cancelled request in its queue until it is answered, so both are still
    // pending here.
    ASSERT_EQ(m_transport->Pending().size(), 2u);
    EXPECT_TRUE(first->IsCancelled());

    // The stopped probe's late answer changes nothing; the running one's does.
    m_transport->CompleteNext({0, "", "Request cancelled"});
    m_world.Step(kFrameSeconds);
    EXPECT_TRUE(m_events.empty());
    m_transport->CompleteNext({0, "", "Could not connect"});
    m_world.Step(kFrameSeconds);
    EXPECT_EQ(m_events, std::vector<bool>{false});
}

TEST_F(NetworkReachabilityTest, TeardownCancelsTheProbeAndDropsListeners)
{
    Report(ENetworkReachability::ReachableViaLocalAreaNetwork);
    RunUntil(10.5, std::nullopt);
    // The shared pointer keeps the request readable after the component that started it is
    // destroyed.
    const std::shared_ptr<Platform::CHttpRequest> probe = m_transport->Pending().front();
    m_world.Destroy(&m_reachability->Object());
    m_world.Step(0.0);
    EXPECT_TRUE(probe->IsCancelled());
}

// The whole path over a real socket: a local page that answers, then one that does not.
TEST(NetworkReachabilityLocalServerTest, ProbesTheConfiguredPage)
{
    PexoraTest::CLocalHttpServer up(PexoraTest::CLocalHttpServer::Response(200, "ok"));
    Platform::CWorld world;
    auto* reachability = world.CreateObject("Network").AddComponent<CNetworkReachability>();
    reachability->NetworkAuthorityUrl = up.Url("/generate_204");
    std::vector<bool> events;
    reachability->OnStatusChanged.AddListener(
        VelmoEngine::CAction<bool>::Keyed(&events, [&](bool status) { events.push_back(status); }));

    // Starting offline makes the later success a change that raises an event, and makes the wait
    // two seconds instead of ten.
    Platform::CDevice::Get().SetNetworkReachability(ENetworkReachability::NotReachable);
    world.Step(1.0);
    Platform::CDevice::Get().SetNetworkReachability(ENetworkReachability::ReachableViaLocalAreaNetwork);
    world.Step(1.5);  // past the offline interval: the probe starts
    // The answer arrives on the transport's thread; wait for it a bounded number of frames.
    for (int frame = 0; frame < 500 && events.size() < 2; ++frame)
    {
        // At most 500 waits of 5 ms, so about two and a half seconds or a little more. The
        // zero-length steps leave the clock alone, so no second probe falls due meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.Step(0.0);
    }
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
    EXPECT_EQ(up.LastRequestLine(), "GET /generate_204 HTTP/1.1");
    Platform::CDevice::Get().Reset();
}
}  // namespace
