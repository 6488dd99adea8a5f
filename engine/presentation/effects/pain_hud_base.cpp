/*
 * Turns hits into arrows and a flash. HudDamageApply raises the flash alpha and files the source
 * in inflictors with an arrow and the hit time. LateTick then turns, shrinks and fades those
 * arrows and eases the flash toward its target colour. A retired arrow goes back to freeArrows for
 * the next source. Both containers hold plain pointers into the deque that owns the arrows, and an
 * entry in inflictors has a non-null arrow, which the update relies on.
 */
#include "engine/presentation/effects/pain_hud_base.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/foundation/core/math.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
namespace
{
constexpr float kFullTurnDegrees = 360.0f;

// Where the source lies around the camera, seen from above: 0 straight ahead, turning the other
// way from the screen's angles. [Units: degrees]
float ArrowAngleTo(const Platform::CTransform& camera, const Platform::CTransform& source)
{
    // In camera space z is ahead and x to the side; height plays no part. A source at x = 1, z = 0
    // gives 90 and returns -90; one at x = -1, z = 0 gives -90, becomes 270 and returns -270.
    const glm::vec3 local = camera.InverseTransformPoint(source.Position());
    float degrees = glm::degrees(std::atan2(local.x, local.z));
    if (degrees < 0.0f)
        degrees += kFullTurnDegrees;
    return -degrees;
}
}  // namespace

void CPainHudBase::OnActivate()
{
    Init();
}

void CPainHudBase::Init()
{
    if (isInited)
        return;
    // Set before the template check, so a missing template is reported once although GetArrow
    // calls Init again for each new source.
    isInited = true;
    if (!arrowTemplate)
        Platform::CLog::Error(
            Platform::Format("CPainHudBase: {0} has no arrow template to make arrows from", Name()),
            &Object());
    if (CArrow* arrow = MakeArrow())
    {
        arrow->gObject->SetActive(false);
        freeArrows.push_back(arrow);
    }
}

CArrow* CPainHudBase::MakeArrow()
{
    if (!arrowTemplate)
        return nullptr;  // reported once by Init
    Platform::CObject* object = arrowTemplate(arrowHolder);
    if (object == nullptr)
    {
        Platform::CLog::Error(
            Platform::Format("CPainHudBase: the arrow template of {0} made no arrow", Name()), &Object());
        return nullptr;
    }
    Platform::CImage* image = nullptr;
    // The first image found below the object wins. With none the pointer stays null, and the arrow
    // still turns but is neither scaled nor coloured.
    for (const Platform::CObject* child : object->Children())
        if ((image = child->GetComponentInChildren<Platform::CImage>(true)) != nullptr)
            break;
    arrows.push_back({&Platform::CRectTransform::Of(*object), image, std::nullopt, object});
    return &arrows.back();
}

void CPainHudBase::HudDamageApply(Platform::CTransform* pTarget, float pDamage, bool pUseBloodEffect)
{
    // Comes before the source check, so damage with no source, or from a destroyed one, still
    // raises the flash.
    if (pUseBloodEffect)
        DoBloodEffect(pDamage);
    if (pTarget == nullptr || pTarget->Object().IsDestroyed())
        return;
    const uintptr_t key = KeyOf(pTarget->Object());
    // A source that already has an arrow keeps it, and its time.
    if (inflictors.contains(key))
        return;
    // Without an arrow no entry is made, which keeps null arrows out of inflictors.
    if (CArrow* arrow = GetArrow(true))
        inflictors[key] = {&pTarget->Object(), arrow, World().Clock().Time()};
}

void CPainHudBase::DoBloodEffect(float pDamage)
{
    // Zero damage clears the flash. Other hits add up with no cap here: 3 points at an intensity
    // of 0.2 add 0.6.
    if (pDamage == 0.0f)
        painColor.a = 0.0f;
    else
        painColor.a += painIntensity * pDamage;
}

CArrow* CPainHudBase::GetArrow(bool pSetActive)
{
    Init();
    CArrow* arrow = nullptr;
    if (!freeArrows.empty())
    {
        arrow = freeArrows.front();
        freeArrows.erase(freeArrows.begin());
        // With no stored angle the next update points the arrow straight at its new source instead
        // of swinging it round from the old one.
        arrow->angle.reset();
    }
    else
        arrow = MakeArrow();
    if (arrow != nullptr && pSetActive)
        arrow->gObject->SetActive(true);
    return arrow;
}

void CPainHudBase::RemoveInflictor(uintptr_t pDbKey, const SInflictor& pInflictor)
{
    if (CArrow* arrow = pInflictor.Arrow)
    {
        arrow->angle.reset();
        freeArrows.push_back(arrow);
        arrow->gObject->SetActive(false);
    }
    // Must stay last: HudDamageStop passes a reference to the very entry that is erased here.
    inflictors.erase(pDbKey);
}

void CPainHudBase::ClearArrowsToRemove()
{
    for (const SInflictorInfo& info : arrowsToRemove)
        RemoveInflictor(info.Id, info.Inflictor);
    arrowsToRemove.Clear();
}

void CPainHudBase::LateTick()
{
    UpdateInflictorArrows();
    UpdatePainFlash();
}

void CPainHudBase::UpdateInflictorArrows()
{
    const Platform::CFrameClock& clock = World().Clock();
    const double now = clock.Time();
    const auto frameTime = static_cast<float>(clock.DeltaTime());
    const Platform::CTransform* camera = GetActiveCamera();
    for (auto& [key, inflictor] : inflictors)
    {
        const Platform::CObject* source = inflictor.Transform.Get();
        if (source == nullptr || !source->ActiveInHierarchy() ||
            now > inflictor.DamageTime + arrowVisibleDuration)
        {
            // Erasing inside the range loop would invalidate its iterator, so the entry is noted
            // and removed after the loop.
            arrowsToRemove.Add({inflictor, key}, true);
            continue;
        }
        CArrow& arrow = *inflictor.Arrow;
        const auto elapsed = static_cast<float>(now - inflictor.DamageTime);
        if (camera != nullptr)
        {
            const float target = ArrowAngleTo(*camera, source->Transform());
            // The first update snaps to the target; later ones close a share of the gap, 0.1 of it
            // for a frame of 0.02 s.
            arrow.angle =
                arrow.angle ? CMath::LerpAngle(*arrow.angle, target, frameTime * kArrowTurnRate) : target;
        }
        // Twice the size at the hit, shrinking to normal over the shake time.
        const float scale = 1.0f + CMath::Clamp01((arrowShakeDuration - elapsed) / arrowShakeDuration);
        arrow.gObject->Transform().SetLocalRotation(
            glm::angleAxis(glm::radians(arrow.angle.value_or(0.0f)), glm::vec3(0.0f, 0.0f, 1.0f)));
        if (arrow.img != nullptr)
        {
            arrow.img->Transform().SetLocalScale({scale, scale, 1.0f});
            // The alpha comes from the age of the hit, not from arrowColor: 0.75 s into a 1.5 s
            // life it is 0.5. HudDamageStop can therefore zero arrowColor's alpha without hiding
            // later arrows.
            arrow.img->SetColor(
                {glm::vec3(arrowColor), (arrowVisibleDuration - elapsed) / arrowVisibleDuration});
        }
    }
    ClearArrowsToRemove();
}

glm::vec4 CPainHudBase::targetColor() const
{
    if (!doLowHealthPulseLoop)
        return flashInvisibleColor;
    const auto time = static_cast<float>(World().Clock().Time());
    return {glm::vec3(painColor), CMath::PingPong(time, 1.0f) * lowHealthPushIntensityModificator};
}

void CPainHudBase::UpdatePainFlash()
{
    Platform::CImage* image = painImage.Get();
    if (image == nullptr)
        return;
    // Mixing covers just a share of the remaining way each frame, so this cut-off ends the long
    // tail of the fade.
    if (painColor.a < kInvisibleFlashAlpha)
    {
        painColor.a = 0.0f;
        return;
    }
    const auto frameTime = static_cast<float>(World().Clock().DeltaTime());
    // The clamp keeps a long frame from overshooting. At a speed of 0.4, a frame of 0.05 s covers
    // 0.02 of the way.
    painColor = glm::mix(painColor, targetColor(), CMath::Clamp01(frameTime * painSpeed));
    image->SetColor(painColor);
}

void CPainHudBase::HudDamageStop()
{
    painColor.a = 0.0f;
    arrowColor.a = 0.0f;
    for (auto& [key, inflictor] : inflictors)
        if (inflictor.Arrow->img != nullptr)
            inflictor.Arrow->img->SetColor(arrowColor);
    // Starts from begin() each time because RemoveInflictor erases the entry the iterator stood
    // on.
    while (!inflictors.empty())
    {
        const auto first = inflictors.begin();
        RemoveInflictor(first->first, first->second);
    }
}

// The arrow is pooled, so the pointer may belong to another source once this one is retired.
const CArrow* CPainHudBase::ArrowOf(const Platform::CTransform& pSource) const
{
    const auto found = inflictors.find(KeyOf(pSource.Object()));
    return found != inflictors.end() ? found->second.Arrow : nullptr;
}
}  // namespace VelmoEngine
