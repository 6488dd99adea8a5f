/*
 * Drives one agent of a Detour crowd and carries its position and facing over to an owner object.
 * While enabled, m_index names its slot and Detour holds the live position and velocity; otherwise
 * m_position is what counts. Place and Leave are the way in and out, and settings, stopping and
 * arrival all reach Detour through MakeParams and ApplyParams. After the crowd has moved its
 * agents, AfterCrowdUpdate decides on arrival, then turns and moves the owner. Suspend and Resume
 * carry the agent over a rebuild of the mesh, and Forget cuts it loose from the crowd.
 */
#include "platform/navigation/nav_agent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_crowd.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/object/object.h"

namespace Platform
{
namespace
{
// Below this horizontal speed the facing stays as it is, so standing agents do not jitter round.
constexpr float kMinTurnSpeed = 0.1f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);

glm::vec3 ToVec3(const float* v)
{
    return glm::vec3(v[0], v[1], v[2]);
}

bool IsNonNegative(float value)
{
    return std::isfinite(value) && value >= 0.0f;
}

// Infinity and NaN are refused throughout. Speeds, acceleration and stopping distance may be zero,
// but an agent needs a real radius and height.
bool IsValid(const SNavAgentSettings& s)
{
    return IsNonNegative(s.Speed) && IsNonNegative(s.AngularSpeed) && IsNonNegative(s.Acceleration) &&
           IsNonNegative(s.StoppingDistance) && std::isfinite(s.Radius) && s.Radius > 0.0f &&
           std::isfinite(s.Height) && s.Height > 0.0f && s.AvoidanceQuality <= ENavAvoidanceQuality::High;
}

// Yaw 0 looks along +Z and a positive quarter turn along +X, hence atan2(x, z) rather than the
// usual (y, x) order. Any pitch or roll is lost here.
float YawOf(const glm::quat& rotation)
{
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);
}

// The signed angle from one yaw to another, in (-pi, pi].
float YawDelta(float from, float to)
{
    // remainder takes the short way round: from 3.0 to -3.0 the difference is -6.0, which becomes
    // about +0.28. It can also give exactly -pi, which the next line turns into +pi.
    const float delta = std::remainder(to - from, glm::two_pi<float>());
    return delta <= -glm::pi<float>() ? delta + glm::two_pi<float>() : delta;
}

// One frame's turn from yaw toward the heading of the velocity, by at most maxStep.
float TurnedYaw(float yaw, float vx, float vz, float maxStep)
{
    // With yaw 0, velocity along +X and maxStep 0.1 the heading is about 1.57 away, so the result
    // is 0.1; a gap smaller than maxStep is closed exactly. The sum is not wrapped, which YawDelta
    // copes with.
    return yaw + glm::clamp(YawDelta(yaw, std::atan2(vx, vz)), -maxStep, maxStep);
}

bool IsPending(unsigned char targetState)
{
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}
}  // namespace

// Rejected settings are logged and replaced by the defaults, so the constructor still yields a
// usable agent. It only registers with the crowd; joining the mesh is left to SetEnabled.
CNavAgent::CNavAgent(CNavCrowd& crowd, const SNavAgentSettings& settings) : m_crowd(&crowd)
{
    if (!SetSettings(settings))
        m_settings = SNavAgentSettings{};
    crowd.Register(*this);
}

CNavAgent::~CNavAgent()
{
    // Null after Forget: there is then no crowd to leave or unregister from.
    if (m_crowd == nullptr)
        return;
    Leave();
    m_crowd->Unregister(*this);
}

// All or nothing: one bad value keeps the previous settings whole. Accepted ones reach an enabled
// agent at once through ApplyParams.
bool CNavAgent::SetSettings(const SNavAgentSettings& settings)
{
    if (!IsValid(settings))
    {
        CLog::Error(
            Format("Navigation agent settings rejected: speed {0}, angular speed {1}, acceleration {2}, "
                   "radius {3}, height {4}, stopping distance {5}",
                   settings.Speed, settings.AngularSpeed, settings.Acceleration, settings.Radius,
                   settings.Height, settings.StoppingDistance));
        return false;
    }
    m_settings = settings;
    ApplyParams();
    return true;
}

void CNavAgent::SetOwner(CObject* owner)
{
    m_owner = owner;
}

bool CNavAgent::SetEnabled(bool enabled)
{
    if (enabled == IsEnabled())
        return true;
    if (!enabled)
    {
        Leave();
        return true;
    }
    const CObject* owner = m_owner.Get();
    // The owner may have been moved while the agent was out of the crowd, so its position takes
    // precedence over the remembered one.
    return Place(owner != nullptr ? owner->Transform().Position() : m_position);
}

bool CNavAgent::SetDestination(const glm::vec3& target)
{
    if (!IsEnabled())
    {
        CLog::Error("Navigation agent cannot take a destination: it is not enabled on a navigation mesh");
        return false;
    }
    dtCrowd& crowd = *m_crowd->Raw();
    // Asking for the very same target again, as a caller may do each frame, reuses the last
    // search. A miss is remembered too (polygon 0), so it keeps failing without a new search until
    // the target changes or Place clears the entry.
    if (!m_lastGoal.Valid || m_lastGoal.Asked != target)
    {
        dtPolyRef ref = 0;
        glm::vec3 nearest(0.0f);
        m_crowd->Surface()->Query()->findNearestPoly(&target.x, crowd.getQueryHalfExtents(),
                                                     crowd.getFilter(0), &ref, &nearest.x);
        m_lastGoal = {true, target, ref, nearest};
    }
    const auto ref = static_cast<dtPolyRef>(m_lastGoal.Poly);
    const glm::vec3 nearest = m_lastGoal.Nearest;
    // On failure the earlier destination and arrival state stay as they were.
    if (ref == 0 || !crowd.requestMoveTarget(m_index, ref, &nearest.x))
        return false;
    m_destination = nearest;
    m_hasDestination = true;
    // Must be cleared before ApplyParams, since an arrived agent is given a maximum speed of 0 and
    // would not set off.
    m_arrived = false;
    ApplyParams();
    return true;
}

void CNavAgent::ResetPath()
{
    // Cleared even when disabled, so a suspended agent does not take its destination up again in
    // Resume.
    m_hasDestination = false;
    m_arrived = false;
    if (!IsEnabled())
        return;
    m_crowd->Raw()->resetMoveTarget(m_index);
    ApplyParams();
}

// The destination is kept, so clearing the flag lets the agent walk on. The flag also outlives
// leaving and rejoining the crowd.
void CNavAgent::SetStopped(bool stopped)
{
    m_stopped = stopped;
    ApplyParams();
}

// Snaps to the nearest polygon within the crowd's search box and fails, without moving, when there
// is none. An enabled agent loses its destination, because Leave and Place both clear it; a
// disabled one only has its position, and its owner, moved.
bool CNavAgent::Warp(const glm::vec3& position)
{
    const CNavMeshSurface* surface = m_crowd != nullptr && m_crowd->IsReady() ? m_crowd->Surface() : nullptr;
    if (surface == nullptr)
        return false;
    const dtCrowd& crowd = *m_crowd->Raw();
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    surface->Query()->findNearestPoly(&position.x, crowd.getQueryHalfExtents(), crowd.getFilter(0), &ref,
                                      &nearest.x);
    if (ref == 0)
        return false;
    if (!IsEnabled())
    {
        m_position = nearest;
        MoveOwner();
        return true;
    }
    // Detour has no teleport: the agent leaves the crowd and joins again at the new place.
    Leave();
    return Place(nearest);
}

glm::vec3 CNavAgent::Position() const
{
    return IsEnabled() ? ToVec3(Agent().npos) : m_position;
}

glm::vec3 CNavAgent::Velocity() const
{
    return IsEnabled() ? ToVec3(Agent().vel) : glm::vec3(0.0f);
}

glm::vec3 CNavAgent::DesiredVelocity() const
{
    return IsEnabled() ? ToVec3(Agent().nvel) : glm::vec3(0.0f);
}

glm::quat CNavAgent::Rotation() const
{
    return glm::angleAxis(CurrentYaw(), kUp);
}

bool CNavAgent::PathPending() const
{
    return IsEnabled() && IsPending(Agent().targetState);
}

// Differs from PathPending at both ends: a valid path counts here, while a request not yet begun
// (REQUESTING) does not. In the two waiting states both answer true.
bool CNavAgent::HasPath() const
{
    if (!IsEnabled())
        return false;
    const unsigned char state = Agent().targetState;
    return state == DT_CROWDAGENT_TARGET_VALID || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

ENavPathStatus CNavAgent::PathStatus() const
{
    if (!IsEnabled())
        return ENavPathStatus::None;
    const dtCrowdAgent& agent = Agent();
    if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED)
        return ENavPathStatus::Invalid;
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID)
        return ENavPathStatus::None;
    // A corridor that ends on another polygon than the target's stops short of it, even if Detour
    // has not set its partial flag.
    const bool partial = agent.partial || agent.corridor.getLastPoly() != agent.targetRef;
    return partial ? ENavPathStatus::Partial : ENavPathStatus::Complete;
}

// Infinity stands for no usable path, so a comparison such as distance <= limit fails by itself.
float CNavAgent::RemainingDistance() const
{
    if (!IsEnabled() || Agent().targetState != DT_CROWDAGENT_TARGET_VALID)
        return std::numeric_limits<float>::infinity();
    return m_pathLength.Of(EditableAgent().corridor, *m_crowd->Surface()->Query(),
                           m_crowd->Raw()->getFilter(0));
}

float CNavAgent::RemainingDistanceWithin(float limit) const
{
    if (!IsEnabled() || Agent().targetState != DT_CROWDAGENT_TARGET_VALID)
        return std::numeric_limits<float>::infinity();
    // No path is shorter than the straight line between its ends.
    const dtPathCorridor& corridor = Agent().corridor;
    // With limit 2 and a straight line of 5 the answer is 5, without measuring the path; with a
    // line of 1.5 the path is measured and may come out as 4. A result above the limit is
    // therefore only a lower bound.
    const float straight = dtVdist(corridor.getPos(), corridor.getTarget());
    return straight > limit ? straight : RemainingDistance();
}

const dtCrowdAgent& CNavAgent::Agent() const
{
    return *m_crowd->Raw()->getAgent(m_index);
}

dtCrowdAgent& CNavAgent::EditableAgent() const
{
    return *m_crowd->Raw()->getEditableAgent(m_index);
}

dtCrowdAgentParams CNavAgent::MakeParams() const
{
    const bool avoids = m_settings.AvoidanceQuality != ENavAvoidanceQuality::None;
    const bool halted = m_stopped || m_arrived;
    dtCrowdAgentParams params{};
    params.radius = m_settings.Radius;
    params.height = m_settings.Height;
    params.maxAcceleration = m_settings.Acceleration;
    // Halting works through the speed limit alone, so the target and corridor in Detour survive
    // it.
    params.maxSpeed = halted ? 0.0f : m_settings.Speed;
    params.collisionQueryRange = AvoidanceRange();
    // Scales with the agent: a radius of 0.5 gives a range of 15.
    params.pathOptimizationRange = m_settings.Radius * 30.0f;
    // Has an effect only when the separation flag below is set.
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoids)
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Detour's avoidance presets count from 0, so quality value 1 uses preset 0. Without the
    // avoidance flag the type is not consulted, and 0 merely avoids a wrapped value.
    params.obstacleAvoidanceType = avoids ? static_cast<unsigned char>(m_settings.AvoidanceQuality) - 1 : 0;
    params.queryFilterType = 0;
    // Leads from Detour's agent back to this object, which must stay at its address while it has a
    // slot.
    params.userData = const_cast<CNavAgent*>(this);
    return params;
}

// Joins the crowd at a position and resets what belonged to the previous stay. On each failure
// m_index is left untouched, so the agent stays disabled.
bool CNavAgent::Place(const glm::vec3& position)
{
    if (m_crowd == nullptr || !m_crowd->IsReady())
    {
        CLog::Error("Navigation agent not enabled: there is no navigation mesh");
        return false;
    }
    dtCrowd& crowd = *m_crowd->Raw();
    const dtCrowdAgentParams params = MakeParams();
    const int index = crowd.addAgent(&position.x, &params);
    if (index < 0)
    {
        CLog::Error(Format("Navigation agent not enabled: the crowd is full ({0} agents)",
                           m_crowd->Settings().MaxAgents));
        return false;
    }
    // Detour hands out a slot even when it finds no polygon nearby and marks the agent as not
    // walking; the slot has to be given back or it would stay occupied.
    if (crowd.getAgent(index)->state != DT_CROWDAGENT_STATE_WALKING)
    {
        crowd.removeAgent(index);
        CLog::Error(
            Format("Navigation agent not enabled: ({0}, {1}, {2}) is too far from the navigation mesh",
                   position.x, position.y, position.z));
        return false;
    }
    m_index = index;
    m_crowd->Seat(*this);
    m_hasDestination = false;
    m_arrived = false;
    // The mesh may be a rebuilt one whose polygons reuse the old references.
    m_pathLength.Forget();
    m_lastGoal.Valid = false;
    // Detour has put the agent on the mesh, possibly a little away from the position asked for, so
    // the owner follows.
    MoveOwner();
    return true;
}

void CNavAgent::Leave()
{
    if (!IsEnabled())
        return;
    // Has to be read while the slot is still ours; from m_index = -1 on, Position answers with
    // this copy.
    m_position = Position();
    m_crowd->Raw()->removeAgent(m_index);
    m_crowd->Unseat(*this);
    m_index = -1;
    m_hasDestination = false;
    m_arrived = false;
}

void CNavAgent::ApplyParams()
{
    if (!IsEnabled())
        return;
    const dtCrowdAgentParams params = MakeParams();
    m_crowd->Raw()->updateAgentParameters(m_index, &params);
    // Also holds for a Speed setting of 0, not just for a stopped or arrived agent.
    if (params.maxSpeed > 0.0f)
        return;
    // Detour would brake over several frames; a halted agent stands still at once.
    dtCrowdAgent& agent = EditableAgent();
    // Detour moves vel toward nvel by at most the acceleration: at speed 3 and acceleration 8, a
    // frame of 0.1 s would still leave 2.2. Clearing all three leaves no motion to carry on.
    for (float* velocity : {agent.vel, agent.nvel, agent.dvel})
        velocity[0] = velocity[1] = velocity[2] = 0.0f;
}

float CNavAgent::CurrentYaw() const
{
    const CObject* owner = m_owner.Get();
    return owner != nullptr ? YawOf(owner->Transform().Rotation()) : m_yaw;
}

void CNavAgent::Turn(float deltaSeconds)
{
    const dtCrowdAgent& agent = Agent();
    const float vx = agent.vel[0];
    const float vz = agent.vel[2];
    // Compares squares, which spares the square root; it also keeps atan2 away from a near-zero
    // velocity, whose direction means nothing.
    if (vx * vx + vz * vz < kMinTurnSpeed * kMinTurnSpeed)
        return;
    // AngularSpeed is in degrees per second: 120 over 0.02 s allows 2.4 degrees.
    const float maxStep = glm::radians(m_settings.AngularSpeed) * deltaSeconds;
    CObject* owner = m_owner.Get();
    if (owner == nullptr)
    {
        m_yaw = TurnedYaw(m_yaw, vx, vz, maxStep);
        return;
    }
    CTransform& transform = owner->Transform();
    // Holds all inputs of the turn and is compared byte by byte, so STurn must have no padding,
    // and a new input to the turn must be added to it.
    const STurn turn{transform.Rotation(), vx, vz, maxStep};
    // The same turn as the last one (walking on as before, already facing its way) ends where that
    // one did: its trigonometry is not worked out again.
    if (!m_lastTurn || std::memcmp(&m_lastTurn->From, &turn, sizeof(turn)) != 0)
    {
        const float yaw = TurnedYaw(YawOf(turn.Rotation), vx, vz, maxStep);
        m_lastTurn = SLastTurn{turn, yaw, glm::angleAxis(yaw, kUp)};
    }
    // Kept in step with the owner, so the facing carries on from here if the owner goes away.
    m_yaw = m_lastTurn->Yaw;
    transform.SetRotation(m_lastTurn->To);
}

void CNavAgent::MoveOwner() const
{
    if (CObject* owner = m_owner.Get())
        owner->Transform().SetPosition(Position());
}

// Needs an enabled agent, since Turn reads its slot unconditionally. A stopping distance of 0
// switches the arrival check off.
void CNavAgent::AfterCrowdUpdate(float deltaSeconds)
{
    // Detour has no stopping distance: the agent halts here once the rest of its path is short enough.
    const bool arrived = m_settings.StoppingDistance > 0.0f &&
                         RemainingDistanceWithin(m_settings.StoppingDistance) <= m_settings.StoppingDistance;
    // Works both ways: an agent pushed back beyond the stopping distance gets its speed again. On
    // arrival ApplyParams clears the velocity first, so Turn leaves the facing alone in that
    // frame.
    if (arrived != m_arrived)
    {
        m_arrived = arrived;
        ApplyParams();
    }
    Turn(deltaSeconds);
    MoveOwner();
}

// Unlike Leave, this neither removes the agent from the crowd nor clears the destination, which
// Resume needs.
void CNavAgent::Suspend()
{
    m_position = Position();
    m_index = -1;
    m_resumeAfterRebuild = true;
}

void CNavAgent::Resume()
{
    if (!m_resumeAfterRebuild)
        return;
    m_resumeAfterRebuild = false;
    // Saved first because Place clears the flag. If Place fails, the agent stays disabled and a
    // later Resume does not try again.
    const bool hadDestination = m_hasDestination;
    if (Place(m_position) && hadDestination)
        SetDestination(m_destination);
}

void CNavAgent::Forget()
{
    // Reads from the crowd, so Forget must be called while the crowd still exists; afterwards the
    // null pointer keeps the destructor away from it.
    m_position = Position();
    m_index = -1;
    m_crowd = nullptr;
}
}  // namespace Platform
