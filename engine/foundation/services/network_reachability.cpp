/*
 * Each tick turns the device's reachability flag into either an immediate offline status or a
 * rate-limited HTTP probe, whose result a routine writes back once the request is done. Both paths
 * end in SetStatus, so listeners hear changes, not repeats. The status also picks the wait before
 * the next probe.
 */
#include "engine/foundation/services/network_reachability.h"

#include "platform/device/device.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CNetworkReachability::Tick()
{
    switch (Platform::CDevice::Get().NetworkReachability())
    {
        case Platform::ENetworkReachability::NotReachable:
            SetStatus(false);
            break;
        case Platform::ENetworkReachability::ReachableViaCarrierDataNetwork:
        case Platform::ENetworkReachability::ReachableViaLocalAreaNetwork:
            TryProbe();
            break;
        case Platform::ENetworkReachability::None:
            break;
    }
}

void CNetworkReachability::TryProbe()
{
    const double now = World().Clock().UnscaledTime();
    const double interval = m_status ? kOnlineProbeIntervalSeconds : kOfflineProbeIntervalSeconds;
    // After a probe at 100.0 the next one starts once the clock has passed 102.0 while offline, or
    // 110.0 while online.
    if (now <= lastRequestTime + interval)
        return;
    lastRequestTime = now;
    if (m_probe)
        m_probe->Cancel();
    // The old routine has to stop before m_probe is replaced: it reads the member, so it would go
    // on to wait for the new request as well.
    StopRoutine(m_probeRoutine);
    m_probe = m_client.GetAsync(NetworkAuthorityUrl);
    m_probeRoutine = StartRoutine(Probe());
}

// Reads the member rather than taking the request as a parameter: a stopped probe never resumes,
// and the compiler mishandles non-trivial coroutine parameters.
Platform::CRoutine CNetworkReachability::Probe()
{
    co_await Platform::WaitUntil([this] { return m_probe->IsDone(); });
    SetStatus(m_probe->Response().Succeeded());
}

void CNetworkReachability::SetStatus(bool status)
{
    if (status == m_status)
        return;
    m_status = status;
    OnStatusChanged.Invoke(status);
}

void CNetworkReachability::OnTeardown()
{
    if (m_probe)
        m_probe->Cancel();
    OnStatusChanged.RemoveAllListeners();
}
}  // namespace VelmoEngine
