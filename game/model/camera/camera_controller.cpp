/*
 * Ties the game camera to the player's input and to the components of its rig. Init has to run
 * first: it keeps the input, finds the rig components and hands itself to each. LateTick then
 * passes on the screen size and updates those components in the order they were found. The pointer
 * queries read the current input position, and the ground queries cut the resulting rays with
 * groundPlane.
 */
#include "game/model/camera/camera_controller.h"

#include "engine/presentation/post_process/post_process_controller.h"
#include "game/model/camera/camera_movement.h"
#include "game/model/camera/camera_shake.h"
#include "game/model/input/input_controller.h"
#include "game/model/input/layer.h"
#include "game/model/input/ui_pointer_raycaster.h"
#include "platform/object/object.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
// The range test comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. Layer 5 tests the bit of value 32, so a mask of 33 matches and a mask of 31
// does not.
bool IsInLayerMask(int layer, int mask)
{
    return layer >= 0 && layer < 32 && ((1u << layer) & static_cast<unsigned>(mask)) != 0;
}
}  // namespace

void CCameraController::Init(CInputController& input, IUiPointerRaycaster* uiRaycaster)
{
    inputController = &input;
    uiPointerRaycaster = uiRaycaster;
    // The transform is cached, so SetGameCamera has to be called before Init.
    cameraTransform = gameCamera != nullptr ? &gameCamera->Transform() : nullptr;
    pointerRaycasts.reserve(kPointerRaycastCapacity);
    movement = GetComponentInChildren<CCameraMovement>();
    shake = GetComponentInChildren<CCameraShake>();
    // Emptied first so that a second Init does not list, and later update, a component twice.
    components.clear();
    Object().GetComponentsInChildren<ICameraComponent>(components);
    for (ICameraComponent* component : components)
        component->Init(*this);
    if (postProcessController != nullptr)
        postProcessController->Init();
    // Sets the size before the first LateTick, for rays asked for earlier.
    SyncScreenSize();
}

void CCameraController::LateTick()
{
    SyncScreenSize();
    for (ICameraComponent* component : components)
        component->UpdateComponent();
}

bool CCameraController::IsPointerOverUi()
{
    const auto frame = static_cast<int64_t>(World().Clock().FrameCount());
    if (refreshFrame == frame)
        return isPointerOverUi;
    // Stamped before the null checks, so a frame without a raycaster also keeps its answer of
    // false.
    refreshFrame = frame;
    isPointerOverUi = false;
    if (uiPointerRaycaster == nullptr || inputController == nullptr)
        return false;
    pointerRaycasts.clear();
    uiPointerRaycaster->RaycastAll(inputController->PointerPosition(), pointerRaycasts);
    for (const Platform::CObject* hit : pointerRaycasts)
        if (hit != nullptr && IsInLayerMask(hit->Layer(), CLayerMask::Ui))
            isPointerOverUi = true;
    return isPointerOverUi;
}

Platform::SRay CCameraController::GetPointerForwardRay() const
{
    if (gameCamera == nullptr || inputController == nullptr)
        return {};
    return gameCamera->ScreenPointToRay(inputController->PointerPosition());
}

std::optional<glm::vec3> CCameraController::GetPointerForwardIntersection() const
{
    return groundPlane.Intersect(GetPointerForwardRay());
}

// Refills and returns a member, so the next call changes what an earlier reference shows. Without
// a camera transform the ray keeps its last value.
const Platform::SRay& CCameraController::GetCameraForwardRay()
{
    if (cameraTransform != nullptr)
    {
        forwardRay.Origin = cameraTransform->Position();
        forwardRay.Direction = cameraTransform->Forward();
    }
    return forwardRay;
}

std::optional<glm::vec3> CCameraController::GetCameraForwardIntersection()
{
    return groundPlane.Intersect(GetCameraForwardRay());
}

glm::vec3 CCameraController::ConvertWorldToScreenLocal(const glm::vec2& canvasPixelSize,
                                                       float canvasScaleFactor,
                                                       const glm::vec3& worldPosition) const
{
    if (gameCamera == nullptr || canvasScaleFactor == 0.0f)
        return glm::vec3(0.0f);
    const glm::vec3 v = gameCamera->WorldToViewportPoint(worldPosition);
    // Canvas units: 1920 x 1080 pixels at scale 2 give 960 x 540, and a viewport point of (0.75,
    // 0.5) then lands at (240, 0) from the centre.
    const glm::vec2 s = canvasPixelSize / canvasScaleFactor;
    return {v.x * s.x - s.x / 2.0f, v.y * s.y - s.y / 2.0f, 0.0f};
}

void CCameraController::SetCullingMask(int mask)
{
    if (gameCamera != nullptr)
        gameCamera->SetCullingMask(mask);
}

void CCameraController::SyncScreenSize()
{
    if (gameCamera != nullptr && inputController != nullptr)
        gameCamera->SetScreenSize(inputController->ScreenSize());
}
}  // namespace Pexora
