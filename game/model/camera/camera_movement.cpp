/*
 * Eases the rig's holder towards the anchor named by the latest command taken from the queue. An
 * update takes at most one command, turns it into a target position, rotation and offset, and then
 * moves the holder part of the way there. Init has to follow SetPositions, because it builds the
 * lookup that commands use.
 */
#include "game/model/camera/camera_movement.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/transform.h"
#include "platform/object/world.h"

namespace Pexora
{
void CCameraMovement::SetRig(Platform::CTransform* rigRoot, Platform::CTransform* rigHolder)
{
    root = rigRoot;
    holder = rigHolder;
}

void CCameraMovement::Init(CCameraController& cameraController)
{
    CCameraComponent::Init(cameraController);
    transforms.clear();
    for (const SCameraPosition& position : positions)
        if (!transforms.emplace(position.Type, position.Transform).second)
            Platform::CLog::Error(
                Platform::Format("Camera position {0} is defined twice", EnumName(position.Type)));
    if (holder != nullptr)
    {
        // The holder's own pose is the first target, so the rig rests there until a command
        // arrives.
        targetPosition = holder->LocalPosition();
        targetRotation = holder->LocalRotation();
    }
}

void CCameraMovement::UpdateComponent()
{
    // Taken first, so that a new command already moves the rig in this frame.
    ProcessQueue();
    UpdatePosition();
    UpdateRotation();
}

void CCameraMovement::ProcessQueue()
{
    if (!commands.Empty())
        UpdateTarget(commands.Pop());
}

void CCameraMovement::UpdateTarget(const SCameraCommand& command)
{
    const auto it = transforms.find(command.Position);
    if (it == transforms.end() || it->second == nullptr)
    {
        // The command is used up, and the old target and offset stay in force.
        Platform::CLog::Error("Unknown Camera Position");
        return;
    }
    targetPosition = it->second->Position();
    targetRotation = it->second->Rotation();
    offsetPosition = command.Offset;
    if (command.Movement == ECameraMovement::Force)
        UpdateForce();
}

void CCameraMovement::UpdatePosition()
{
    if (holder == nullptr)
        return;
    const glm::vec3 local = holder->LocalPosition();
    // A 0.02 s frame gives a step of 0.06, so 10 units away the holder moves 0.6; the motion slows
    // as it nears the target.
    holder->SetLocalPosition(local + (targetPosition + offsetPosition - local) * FrameStep());
}

void CCameraMovement::UpdateRotation()
{
    if (holder == nullptr)
        return;
    // Clamped like the position, so a long frame lands on the target instead of swinging past it.
    holder->SetLocalRotation(glm::slerp(holder->LocalRotation(), targetRotation, FrameStep()));
}

void CCameraMovement::UpdateForce()
{
    if (holder == nullptr)
        return;
    holder->SetLocalPosition(targetPosition + offsetPosition);
    holder->SetLocalRotation(targetRotation);
}

// Fraction of the remaining way for this frame: 0.5 s gives 1.5, cut to 1.
float CCameraMovement::FrameStep() const
{
    return std::clamp(static_cast<float>(World().Clock().DeltaTime()) * kInterpolationSpeed, 0.0f, 1.0f);
}
}  // namespace Pexora
