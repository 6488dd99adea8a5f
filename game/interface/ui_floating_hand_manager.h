#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/interface/floating/ui_floating_canvas_manager.h"
#include "game/interface/floating_hand_command.h"
#include "game/interface/ui_floating_hand.h"

namespace Platform
{
class CCanvas;
}

namespace Pexora
{
class CCameraController;

// Pool of pointing hands on the canvas above it; the tutorial and the bonus balloon spawn them and
// hand them all back with Release.
class CUiFloatingHandManager : public CUiFloatingCanvasManager<EFloatingHandType, CUiFloatingHand>
{
public:
    using CUiFloatingCanvasManager::Init;
    void Init(CCameraController* camera);
    void Init() override;
    // A hand of the kind pointing as the command says; null when none can be made.
    CUiFloatingHand* Spawn(EFloatingHandType type, const SFloatingHandCommand& command);
    void SetSortingOrder(int order);
    // A world position as an anchored position on the canvas.
    glm::vec2 ComputeScreenPosition(const glm::vec3& world) const;
    Platform::CCanvas* Canvas() const { return canvas; }

private:
    CCameraController* cameraController = nullptr;
    Platform::CCanvas* canvas = nullptr;
    int defaultSortingOrder = 0;
};
}  // namespace Pexora
