#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/battle/units/unit_component.h"
#include "platform/navigation/nav_agent.h"

namespace Pexora
{
// Walks the unit over the arena's navigation mesh with its agent and turns it toward a point.
class CUnitMovement : public CUnitComponent
{
public:
    static constexpr float MaxVelocity = 20.0f;
    static constexpr float kRadius = 0.4f;
    static constexpr float kBossRadius = 1.0f;
    // The agent halts this far beyond its radius from its goal. [Units: wu]
    static constexpr float kStoppingMargin = 0.2f;
    static constexpr float kAngularSpeedPerSpeed = 120.0f;  // degrees per second per unit of speed
    static constexpr float kDestinationTolerance = 0.5f;    // [Units: wu]
    // A turn ends once the facing is this close to the target. [Units: degrees]
    static constexpr float kRotationToleranceDegrees = 2.0f;
    // Units steer around each other with the crowd's cheapest avoidance.
    static constexpr Platform::ENavAvoidanceQuality kAvoidanceQuality = Platform::ENavAvoidanceQuality::Low;

    void Init(CUnitBase& unit) override;
    bool HasFrameWork() const override { return true; }
    void UpdateComponent() override;

    void SetSpeed(float speed);
    // Asks the agent for a path to the point.
    void SetTarget(const glm::vec3& point);
    // Starts turning toward the point; speed is the share of the turn per second.
    void Rotate(const glm::vec3& point, float speed);
    void SetAgentState(bool enabled);
    // Steering around other units on or off; without it the crowd still keeps the agents apart.
    void SetAvoidance(bool enabled);

    // No path being computed and less than half a unit left.
    bool IsInDestination() const;
    // No path being computed and closer than the stopping distance.
    bool IsInRange() const;
    // 0 on a partial path, the rest of the path when there is one, else the largest float.
    float GetRemainingDistance() const;

    // Agent off, no turn.
    void Release();

    const Platform::CNavAgent* Agent() const { return agent.get(); }
    bool IsRotationActive() const { return isRotationActive; }

private:
    void UpdateRotation();
    // GetRemainingDistance, exact where it may be below limit, else some value above limit.
    float RemainingDistanceWithin(float limit) const;

    // The facing toward the turn's target from where the unit stands, and its yaw: a unit turns on the
    // spot, so these stay the same over the frames of a turn.
    struct STurnFacing
    {
        bool Valid = false;
        glm::vec3 ToTarget{0.0f};
        glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float YawDegrees = 0.0f;
    };

    std::unique_ptr<Platform::CNavAgent> agent;
    STurnFacing turnFacing;
    bool isRotationActive = false;
    glm::vec3 rotationTarget{0.0f};
    float rotationSpeed = 0.0f;
};
}  // namespace Pexora
