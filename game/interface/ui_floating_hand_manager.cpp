#include "game/interface/ui_floating_hand_manager.h"

#include <algorithm>

#include "game/interface/ui_floating_hand.h"
#include "game/model/camera/camera_controller.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/ui/canvas.h"

namespace Pexora
{
void CUiFloatingHandManager::Init(CCameraController* camera)
{
    cameraController = camera;
    canvas = Object().GetComponentInParent<Platform::CCanvas>();
    defaultSortingOrder = canvas != nullptr ? canvas->SortOrder() : 0;
}

CUiFloatingHand* CUiFloatingHandManager::Spawn(EFloatingHandType type, const SFloatingHandCommand& command)
{
    CUiFloatingHand* hand = Take(type);
    if (hand == nullptr)
        return nullptr;
    active.push_back(hand);
    hand->OnDequeue();
    hand->Init(*this, command);
    SetSortingOrder(command.SortingOrder != 0 ? command.SortingOrder : defaultSortingOrder);
    return hand;
}

CUiFloatingHand* CUiFloatingHandManager::Take(EFloatingHandType type)
{
    const auto found = std::find_if(free.begin(), free.end(),
                                    [type](const CUiFloatingHand* hand) { return hand->Type() == type; });
    if (found != free.end())
    {
        CUiFloatingHand* hand = *found;
        free.erase(found);
        return hand;
    }
    CUiFloatingHand* made = handTemplate ? handTemplate(Object()) : nullptr;
    if (made == nullptr || made->Type() != type)
    {
        Platform::CLog::Error("CUiFloatingHandManager: no hand of that kind can be made");
        return nullptr;
    }
    made->InitObject();
    return made;
}

void CUiFloatingHandManager::Release()
{
    for (CUiFloatingHand* hand : active)
        hand->OnEnqueue([this, hand] { free.push_back(hand); });
    active.clear();
}

void CUiFloatingHandManager::SetSortingOrder(int order)
{
    if (canvas != nullptr)
        canvas->SetSortOrder(order);
}

glm::vec3 CUiFloatingHandManager::ComputeScreenPosition(const glm::vec3& world) const
{
    if (cameraController == nullptr || canvas == nullptr)
        return glm::vec3(0.0f);
    return cameraController->ConvertWorldToScreenLocal(canvas->ScreenSize(), canvas->ScaleFactor(), world);
}

void CUiFloatingHandManager::LateTick()
{
    for (CUiFloatingHand* hand : active)
        hand->UpdateObject();
}
}  // namespace Pexora
