/*
 * Hands out pooled pointing hands and keeps the draw order of the canvas they share. Spawn takes a
 * hand, starts it on its command and then sets the order.
 */
#include "game/interface/ui_floating_hand_manager.h"

#include "game/interface/floating/floating_canvas_position.h"
#include "platform/object/object.h"
#include "platform/ui/canvas.h"

namespace Pexora
{
void CUiFloatingHandManager::Init(CCameraController* camera)
{
    cameraController = camera;
    Init();
}

void CUiFloatingHandManager::Init()
{
    CUiFloatingCanvasManager::Init();
    canvas = Object().GetComponentInParent<Platform::CCanvas>();
    // Read before any Spawn overrides the order, so it holds the canvas's own value.
    defaultSortingOrder = canvas != nullptr ? canvas->SortOrder() : 0;
}

CUiFloatingHand* CUiFloatingHandManager::Spawn(EFloatingHandType type, const SFloatingHandCommand& command)
{
    CUiFloatingHand* hand = CUiFloatingCanvasManager::Spawn(type);
    if (hand == nullptr)
        return nullptr;
    hand->Init(*this, command);
    // Zero means the default order. The order belongs to the whole canvas, so the latest spawn
    // sets it for the hands already out.
    SetSortingOrder(command.SortingOrder != 0 ? command.SortingOrder : defaultSortingOrder);
    return hand;
}

void CUiFloatingHandManager::SetSortingOrder(int order)
{
    if (canvas == nullptr)
        return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortOrder(order);
}

glm::vec2 CUiFloatingHandManager::ComputeScreenPosition(const glm::vec3& world) const
{
    return FloatingCanvasPosition(cameraController, canvas, world);
}
}  // namespace Pexora
