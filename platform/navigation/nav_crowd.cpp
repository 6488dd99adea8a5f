/*
 * Runs one Detour crowd over the mesh of a surface and passes each update on to the agents seated
 * in it. Construction registers with the surface, which then drives the crowd's life: it calls
 * SuspendAgents before swapping its mesh, ResumeAgents after, and OnSurfaceDestroyed at its end.
 * The Detour crowd exists only between a successful Init and the next suspension, while the list
 * of agents lasts as long as this object.
 */
#include "platform/navigation/nav_crowd.h"

#include <DetourCrowd.h>

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh_surface.h"

namespace Platform
{
namespace
{
struct SAvoidancePreset
{
    unsigned char Divisions;
    unsigned char Rings;
    unsigned char Depth;
};

constexpr size_t kLookAhead = 4;

// Slots 0-3 of the crowd's avoidance settings, for Low to High: more velocity samples, better paths.
constexpr SAvoidancePreset kAvoidancePresets[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};

void SetAvoidancePresets(dtCrowd& crowd)
{
    // Slot 0 already holds Detour's defaults once init has run, so fields not set here keep them.
    // Calling this before init would copy unset values.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    for (int slot = 0; slot < static_cast<int>(std::size(kAvoidancePresets)); ++slot)
    {
        params.adaptiveDivs = kAvoidancePresets[slot].Divisions;
        params.adaptiveRings = kAvoidancePresets[slot].Rings;
        params.adaptiveDepth = kAvoidancePresets[slot].Depth;
        crowd.setObstacleAvoidanceParams(slot, &params);
    }
}
}  // namespace

void CNavCrowd::SCrowdDeleter::operator()(dtCrowd* crowd) const
{
    dtFreeCrowd(crowd);
}

CNavCrowd::CNavCrowd(CNavMeshSurface& surface, const SNavCrowdSettings& settings)
    : m_surface(&surface), m_settings(settings)
{
    // Registers even without a mesh: the surface's first successful Build then reaches Init
    // through ResumeAgents.
    surface.AddCrowd(*this);
    if (surface.HasMesh())
        Init();
}

CNavCrowd::~CNavCrowd()
{
    for (CNavAgent* agent : m_agents)
        agent->Forget();
    if (m_surface != nullptr)
        m_surface->RemoveCrowd(*this);
}

void CNavCrowd::Update(float deltaSeconds)
{
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!m_crowd || !(deltaSeconds > 0.0f))
        return;
    // Detour steps first, so AfterCrowdUpdate sees the agents where this step left them. The count
    // is read once, so nothing called in the loop may seat or unseat an agent.
    m_crowd->update(deltaSeconds, nullptr);
    const size_t count = m_seated.size();
    for (size_t i = 0; i < count; ++i)
    {
        // The agents lie all over the heap: ask for one a few places ahead while this one works.
        if (i + kLookAhead < count)
            __builtin_prefetch(m_seated[i + kLookAhead]);
        m_seated[i]->AfterCrowdUpdate(deltaSeconds);
    }
}

void CNavCrowd::Unregister(CNavAgent& agent)
{
    std::erase(m_agents, &agent);
}

void CNavCrowd::Seat(CNavAgent& agent)
{
    // Keeps the rule that m_seated[agent.m_seat] is the agent itself, which lets Unseat work
    // without a search.
    agent.m_seat = m_seated.size();
    m_seated.push_back(&agent);
}

void CNavCrowd::Unseat(CNavAgent& agent)
{
    // The last one takes the leaver's place: the agents' updates do not depend on their order.
    CNavAgent* last = m_seated.back();
    // With seats A B C D, B leaving puts D in seat 1 and shortens the list to A D C. When the
    // leaver is last, both writes change nothing and the pop removes it. The agent must be seated,
    // or its m_seat points at someone else.
    m_seated[agent.m_seat] = last;
    last->m_seat = agent.m_seat;
    m_seated.pop_back();
}

void CNavCrowd::Init()
{
    if (m_settings.MaxAgents < 1 || !(m_settings.MaxAgentRadius > 0.0f))
    {
        CLog::Error(Format("Navigation crowd not made: {0} agents of radius {1} is no crowd",
                           m_settings.MaxAgents, m_settings.MaxAgentRadius));
        return;
    }
    std::unique_ptr<dtCrowd, SCrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(m_settings.MaxAgents, m_settings.MaxAgentRadius, m_surface->Mesh()))
    {
        CLog::Error(Format("Navigation crowd not made: no room for {0} agents", m_settings.MaxAgents));
        return;
    }
    SetAvoidancePresets(*crowd);
    // Stored only after init succeeded, so every early return above leaves IsReady false.
    m_crowd = std::move(crowd);
    m_seated.clear();
    // Room for MaxAgents up front keeps Seat from reallocating up to that number.
    m_seated.reserve(static_cast<size_t>(m_settings.MaxAgents));
}

void CNavCrowd::SuspendAgents()
{
    // Agents are suspended while the Detour crowd still exists, since their slots index into it.
    for (CNavAgent* agent : m_agents)
        if (agent->IsEnabled())
            agent->Suspend();
    m_crowd.reset();
    m_seated.clear();
}

void CNavCrowd::ResumeAgents()
{
    // Init may fail and leave no Detour crowd; Resume still runs for every agent, so it has to
    // cope with that.
    Init();
    for (CNavAgent* agent : m_agents)
        agent->Resume();
}

void CNavCrowd::OnSurfaceDestroyed()
{
    // The Detour crowd goes first because it refers to the dying mesh. Clearing m_surface
    // afterwards keeps the destructor from calling into a surface that is gone.
    SuspendAgents();
    m_surface->RemoveCrowd(*this);
    m_surface = nullptr;
}
}  // namespace Platform
