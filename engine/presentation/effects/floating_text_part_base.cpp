/*
 * Projects a world point to the screen, adds a ballistic offset that grows with game time, and
 * moves a fading label there. Init draws the numbers of the flight and has to run first, since
 * both the motion and the lifetime read currentAnimData. Invoke then starts a showing with a new
 * text and anchor, and repeated calls to CustomLateUpdate move it, as the part has no tick of its
 * own. IsRunning tells the caller when the lifetime is over; the part does not hide itself.
 */
#include "engine/presentation/effects/floating_text_part_base.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/foundation/core/vectors.h"
#include "engine/presentation/effects/floating_text_controller_base.h"
#include "platform/camera/camera.h"
#include "platform/object/world.h"
#include "platform/ui/canvas.h"

namespace VelmoEngine
{
void CFloatingTextPartBase::Init(CFloatingTextControllerBase* pController)
{
    controller = pController;
    const float angleDegrees = animSetup.angle.Value();
    const float speed = animSetup.initialVelocityMod.Value();
    const float acceleration = animSetup.acceleration.Value();
    const float length = animSetup.animLenght.Value();
    const float force = animSetup.animForce.Value();
    // Straight up turned by the angle about the z axis.
    const float angle = glm::radians(angleDegrees);
    // An angle of 0 gives (0, 1) and 90 gives (-1, 0), so positive angles lean left.
    const glm::vec3 direction(-std::sin(angle), std::cos(angle), 0.0f);
    currentAnimData = {direction * speed, acceleration, length, force};
}

double CFloatingTextPartBase::Now() const
{
    return World().Clock().Time();
}

void CFloatingTextPartBase::Invoke(std::string_view pText, const glm::vec3& pPosition)
{
    Object().SetAsLastSibling();
    targetPos = pPosition;
    if (Platform::CText* label = text.Get())
        label->SetText(pText);
    CustomLateUpdate();
    SetActive(true);
    startTime = Now();
}

// The end is exclusive: a length of 1.5 s is over at exactly 1.5 s.
bool CFloatingTextPartBase::IsRunning() const
{
    return Now() - startTime < currentAnimData.animLenght;
}

void CFloatingTextPartBase::CustomLateUpdate()
{
    const Platform::CCamera* camera = controller != nullptr ? controller->Camera() : nullptr;
    // No camera to project with: the text waits off the screen like one behind the camera.
    glm::vec3 screen(0.0f, 0.0f, -1.0f);
    if (camera != nullptr)
    {
        screen = camera->WorldToScreenPoint(targetPos);
        // The camera counts screen y from the top, the interface from the bottom.
        screen.y = static_cast<float>(camera->ScreenSize().Height) - screen.y;
    }
    const float scale = Downsample();
    // At zero depth or less the projected x and y do not mark a visible place. The label's alpha
    // stays as it was.
    if (screen.z * scale <= 0.0f)
    {
        PlaceAtScreenPoint(glm::vec2(CVector3::down) * kOffScreenDistance);
        return;
    }
    const auto elapsed = static_cast<float>(Now() - startTime);
    if (Platform::CText* label = text.Get())
    {
        glm::vec4 color = label->Color();
        color.a = alphaAnimCurve.Evaluate(elapsed / currentAnimData.animLenght);
        label->SetColor(color);
    }
    const Platform::CCanvas* canvas = controller != nullptr ? controller->Canvas() : nullptr;
    const float flightScale = (canvas != nullptr ? canvas->ScaleFactor() : 1.0f) * kFlightScale;
    // With velocity y 2 and acceleration -4, half a second gives 2 * 0.5 - 4 * 0.25 / 2 = 0.5,
    // which at canvas scale 1 is 50 screen points above the anchor.
    const glm::vec3 position = screen * scale + GetPosOnParabola(elapsed, currentAnimData) * flightScale;
    PlaceAtScreenPoint(glm::vec2(position));
}

void CFloatingTextPartBase::PlaceAtScreenPoint(const glm::vec2& point)
{
    Platform::CTransform& transform = Transform();
    const Platform::CRectTransform* rect = RectTransform();
    const Platform::CRectTransform* parent = rect != nullptr ? rect->ParentRect() : nullptr;
    // Without a parent rectangle the screen point itself serves as the local position. A point the
    // parent cannot convert leaves the part where it was.
    const auto local = parent != nullptr ? parent->ScreenToLocal(point) : std::optional<glm::vec2>(point);
    if (local)
        transform.SetLocalPosition({*local, transform.LocalPosition().z});
}

void CFloatingTextPartBase::SetActive(bool pState)
{
    Object().SetActive(pState);
}

glm::vec3 CFloatingTextPartBase::GetPosOnParabola(float pT, const SAnimData& pData)
{
    return {pData.velocity.x * pT, pData.velocity.y * pT + pData.acceleration * pT * pT / 2.0f,
            pData.velocity.z * pT};
}
}  // namespace VelmoEngine
