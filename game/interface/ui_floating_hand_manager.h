#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/interface/floating_hand_command.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvas;
class CObject;
}  // namespace Platform

namespace Pexora
{
class CCameraController;
class CUiFloatingHand;

// Pool of pointing hands on the canvas above it; the tutorial and the bonus balloon spawn them and
// hand them all back with Release.
class CUiFloatingHandManager : public Platform::CComponent
{
public:
    // Designer data: makes one hand under the given parent.
    std::function<CUiFloatingHand*(Platform::CObject& parent)> handTemplate;

    void Init(CCameraController* camera = nullptr);
    // A hand of the kind pointing as the command says; null when none can be made.
    CUiFloatingHand* Spawn(EFloatingHandType type, const SFloatingHandCommand& command);
    // Hands every spawned hand back; each joins the pool once it has faded out.
    void Release();
    void SetSortingOrder(int order);
    // A world position as a local position on the canvas.
    glm::vec3 ComputeScreenPosition(const glm::vec3& world) const;
    Platform::CCanvas* Canvas() const { return canvas; }
    const std::vector<CUiFloatingHand*>& ActiveHands() const { return active; }

protected:
    void LateTick() override;

private:
    CUiFloatingHand* Take(EFloatingHandType type);

    CCameraController* cameraController = nullptr;
    Platform::CCanvas* canvas = nullptr;
    int defaultSortingOrder = 0;
    std::vector<CUiFloatingHand*> active;
    std::vector<CUiFloatingHand*> free;
};
}  // namespace Pexora
