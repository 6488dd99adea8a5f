#pragma once

#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/foundation/pools/ring_queue.h"
#include "game/model/camera/camera_command.h"
#include "game/model/camera/camera_component.h"

namespace Platform
{
class CTransform;
}

namespace Pexora
{
// A named anchor of the camera rig in the scene.
struct SCameraPosition
{
    ECameraPosition Type = ECameraPosition::None;
    Platform::CTransform* Transform = nullptr;
};

// Moves the rig towards one of the anchors. Commands are queued and taken one per frame, so several
// queued in one frame are applied on consecutive frames and the last one wins.
class CCameraMovement : public CCameraComponent
{
public:
    // How much of the remaining way the rig covers per second of game time (all of it in a 1/3 s frame).
    static constexpr float kInterpolationSpeed = 3.0f;

    // Designer data: the rig (holder is the object that moves) and its anchors.
    void SetRig(Platform::CTransform* rigRoot, Platform::CTransform* rigHolder);
    void SetPositions(std::vector<SCameraPosition> anchors) { positions = std::move(anchors); }

    void Init(CCameraController& cameraController) override;
    void AddCommand(const SCameraCommand& command) { commands.Push(command); }
    void UpdateComponent() override;

    void ProcessQueue();
    void UpdateTarget(const SCameraCommand& command);
    void UpdatePosition();
    void UpdateRotation();
    // The holder jumps onto the target.
    void Force() { UpdateForce(); }
    void UpdateForce();

    size_t QueuedCommands() const { return commands.Count(); }
    const glm::vec3& TargetPosition() const { return targetPosition; }
    const glm::vec3& OffsetPosition() const { return offsetPosition; }
    const glm::quat& TargetRotation() const { return targetRotation; }

private:
    float FrameStep() const;

    Platform::CTransform* root = nullptr;
    Platform::CTransform* holder = nullptr;
    std::vector<SCameraPosition> positions;
    std::unordered_map<ECameraPosition, Platform::CTransform*> transforms;
    VelmoEngine::CRingQueue<SCameraCommand> commands;
    glm::vec3 targetPosition{0.0f};
    glm::vec3 offsetPosition{0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
}  // namespace Pexora
