#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/camera/camera.h"
#include "platform/camera/plane.h"
#include "platform/object/component.h"
#include "platform/physics/ray.h"

namespace Platform
{
class CObject;
class CTransform;
}  // namespace Platform

namespace VelmoEngine
{
class CPostProcessController;
}

namespace Pexora
{
class CCameraMovement;
class CCameraShake;
class CInputController;
class ICameraComponent;
class IUiPointerRaycaster;

// Owns the game camera: rays and ground points under the pointer and along the view, the pointer-over-UI
// test, world-to-canvas conversion, and, after all per-frame updates, its rig components.
class CCameraController : public Platform::CComponent
{
public:
    static constexpr size_t kPointerRaycastCapacity = 10;

    // Designer data.
    void SetGameCamera(Platform::CCamera* camera) { gameCamera = camera; }
    Platform::CCamera* GameCamera() const { return gameCamera; }
    // The post-process path of the game camera; none draws the view straight to the screen.
    void SetPostProcessController(VelmoEngine::CPostProcessController* controller)
    {
        postProcessController = controller;
    }
    VelmoEngine::CPostProcessController* PostProcessController() const { return postProcessController; }

    // uiRaycaster may be null: then the pointer is never over the interface. The rig's components are
    // initialised in found order, then the post-process path.
    void Init(CInputController& input, IUiPointerRaycaster* uiRaycaster);

    // Asked the UI at most once per frame.
    bool IsPointerOverUi();
    Platform::SRay GetPointerForwardRay() const;
    std::optional<glm::vec3> GetPointerForwardIntersection() const;
    const Platform::SRay& GetCameraForwardRay();
    std::optional<glm::vec3> GetCameraForwardIntersection();
    // A local position on a canvas, measured from its centre with y down as on the screen.
    glm::vec3 ConvertWorldToScreenLocal(const glm::vec2& canvasPixelSize, float canvasScaleFactor,
                                        const glm::vec3& worldPosition) const;
    void SetCullingMask(int mask);

    CCameraMovement* Movement() const { return movement; }
    CCameraShake* Shake() const { return shake; }

protected:
    void LateTick() override;

private:
    void SyncScreenSize();

    Platform::CCamera* gameCamera = nullptr;
    VelmoEngine::CPostProcessController* postProcessController = nullptr;
    std::vector<ICameraComponent*> components;
    Platform::CTransform* cameraTransform = nullptr;
    CInputController* inputController = nullptr;
    IUiPointerRaycaster* uiPointerRaycaster = nullptr;
    Platform::SPlane groundPlane;  // horizontal, through the origin
    Platform::SRay forwardRay;
    std::vector<Platform::CObject*> pointerRaycasts;
    bool isPointerOverUi = false;
    int64_t refreshFrame = -1;
    CCameraMovement* movement = nullptr;
    CCameraShake* shake = nullptr;
};
}  // namespace Pexora
