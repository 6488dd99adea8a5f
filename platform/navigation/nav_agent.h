#pragma once

#include <cstdint>
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/navigation/nav_path_length.h"
#include "platform/object/life_token.h"

struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace Platform
{
class CNavCrowd;
class CObject;

// How carefully an agent steers around other agents; None only keeps agents from overlapping.
enum class ENavAvoidanceQuality : uint8_t
{
    None = 0,
    Low = 1,
    Medium = 2,
    Good = 3,
    High = 4,
};

enum class ENavPathStatus : uint8_t
{
    None = 0,      // no path asked for, or still being computed
    Complete = 1,  // reaches the destination
    Partial = 2,   // ends at the reachable point nearest to the destination
    Invalid = 3,   // no path could be made
};

struct SNavAgentSettings
{
    float Speed = 3.5f;           // units per second
    float AngularSpeed = 120.0f;  // degrees per second the facing turns toward the movement
    float Acceleration = 8.0f;    // units per second squared
    float Radius = 0.5f;
    float Height = 2.0f;
    float StoppingDistance = 0.0f;  // halts once the rest of its path is no longer than this
    ENavAvoidanceQuality AvoidanceQuality = ENavAvoidanceQuality::High;
};

// One agent of a crowd. It joins the crowd when enabled and leaves it when disabled or destroyed.
// With an owner, the owner's transform follows the agent: the position after every update, the
// facing while the agent turns toward its movement.
class CNavAgent
{
public:
    explicit CNavAgent(CNavCrowd& crowd, const SNavAgentSettings& settings = {});
    CNavAgent(const CNavAgent&) = delete;
    CNavAgent& operator=(const CNavAgent&) = delete;
    ~CNavAgent();

    // Other agents within this many radii are steered around while avoidance is on.
    static constexpr float kAvoidanceRangePerRadius = 12.0f;

    const SNavAgentSettings& Settings() const { return m_settings; }
    // How near another agent comes before this one steers around it. [Units: wu]
    float AvoidanceRange() const { return m_settings.Radius * kAvoidanceRangePerRadius; }
    // False, logged, and nothing changes when a value is out of range.
    bool SetSettings(const SNavAgentSettings& settings);
    void SetOwner(CObject* owner);

    bool IsEnabled() const { return m_index >= 0; }
    // Enabling puts the agent on the nearest mesh point to its owner's position (else its own last
    // position); false and logged when there is no mesh near or the crowd is full. Disabling drops
    // the path.
    bool SetEnabled(bool enabled);

    // Asks for a path to the mesh point nearest to target; false when the agent is disabled or no
    // mesh point is near target. The path is computed during the next updates (PathPending).
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& Destination() const { return m_destination; }
    void ResetPath();
    // A stopped agent keeps its path but does not move along it.
    bool IsStopped() const { return m_stopped; }
    void SetStopped(bool stopped);
    // Moves the agent to the mesh point nearest to position at once and drops the path; false when
    // no mesh point is near.
    bool Warp(const glm::vec3& position);

    glm::vec3 Position() const;
    glm::vec3 Velocity() const;
    // The velocity the agent steers for, avoidance included.
    glm::vec3 DesiredVelocity() const;
    glm::quat Rotation() const;

    bool PathPending() const;
    bool HasPath() const;
    ENavPathStatus PathStatus() const;
    // Length of the rest of the path; infinity while no path is known.
    float RemainingDistance() const;
    // As RemainingDistance where the rest may be no longer than limit; otherwise the straight distance
    // to the path's end, which is above limit. Far from the end this costs no path walk.
    float RemainingDistanceWithin(float limit) const;

private:
    friend class CNavCrowd;

    // The last destination asked for and the mesh point found for it: a chasing unit held up in a crowd
    // asks for the very same point again and again.
    struct SGoalOnMesh
    {
        bool Valid = false;
        glm::vec3 Asked{0.0f};
        uint64_t Poly = 0;  // 0 when no mesh point is near
        glm::vec3 Nearest{0.0f};
    };

    // What a turn started from, and where it ended.
    struct STurn
    {
        glm::quat Rotation;
        float Vx;
        float Vz;
        float MaxStep;
    };
    struct SLastTurn
    {
        STurn From;
        float Yaw;
        glm::quat To;
    };

    const dtCrowdAgent& Agent() const;
    dtCrowdAgent& EditableAgent() const;
    dtCrowdAgentParams MakeParams() const;
    bool Place(const glm::vec3& position);
    void Leave();
    void ApplyParams();
    float CurrentYaw() const;
    void Turn(float deltaSeconds);
    void MoveOwner() const;
    void AfterCrowdUpdate(float deltaSeconds);
    void Suspend();
    void Resume();
    void Forget();

    CNavCrowd* m_crowd;
    SNavAgentSettings m_settings;
    CHandle<CObject> m_owner;
    int m_index = -1;   // slot in the Detour crowd, -1 while disabled
    size_t m_seat = 0;  // place among the crowd's enabled agents, while enabled
    glm::vec3 m_position{0.0f};
    glm::vec3 m_destination{0.0f};
    float m_yaw = 0.0f;  // radians about +Y, 0 facing +Z
    bool m_stopped = false;
    bool m_arrived = false;
    bool m_hasDestination = false;
    bool m_resumeAfterRebuild = false;
    mutable CNavPathLength m_pathLength;
    SGoalOnMesh m_lastGoal;
    std::optional<SLastTurn> m_lastTurn;
};
}  // namespace Platform
