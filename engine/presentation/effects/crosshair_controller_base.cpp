/*
 * Maps crosshair ids to crosshairs, tracks the current one and feeds it eased values each pass.
 * Setters store only targets; OnDrawGui moves the current values toward them. Blockers are held as
 * handles and purged whenever they are counted, so a destroyed one cannot keep the crosshair
 * hidden.
 */
#include "engine/presentation/effects/crosshair_controller_base.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/foundation/core/math.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
void CCrosshairControllerBase::OnActivate()
{
    if (isInited)
        return;
    if (crosshairs.empty())
        Platform::CLog::Error("Je nunté vyplnit alespon jeden crosshair - CCrosshairDefault", &Object());
    Init();
}

void CCrosshairControllerBase::Init()
{
    if (isInited)
        return;
    isInited = true;
    for (CCrosshairBase* crosshair : crosshairs)
    {
        crosshair->Init();
        // When two crosshairs share a type, the later one in the list takes the id; both are still
        // set up and hidden.
        crosshairsDb[crosshair->GetCrosshairType()] = crosshair;
    }
}

void CCrosshairControllerBase::EnableCrosshair(int pCrosshairId)
{
    // May be called before the first activation, so the lookup table is built here if needed; a
    // second Init returns at once.
    Init();
    if (currentActive != nullptr)
        currentActive->SetActiveState(false);
    const auto found = crosshairsDb.find(pCrosshairId);
    if (found == crosshairsDb.end())
        return;
    currentActive = found->second;
    currentActive->SetActiveState(true);
}

void CCrosshairControllerBase::SetSpread(float pSpread)
{
    // With the defaults, a spread of 30 gives 25, the upper limit, and a negative spread gives 0.
    targetSize = CMath::Clamp(sizeModificator * pSpread, 0.0f, maxRecoil);
}

void CCrosshairControllerBase::SetCrossharActive(bool pState)
{
    // Hiding goes through regardless of blockers; only showing is refused while one is left.
    if (currentActive == nullptr || (pState && HasBlockers()))
        return;
    currentActive->SetActiveState(pState);
}

void CCrosshairControllerBase::SetCanActivate(bool pState, Platform::CObject* pObject)
{
    const auto it = std::find_if(crosshairBlockers.begin(), crosshairBlockers.end(),
                                 [pObject](const Platform::CHandle<Platform::CObject>& blocker)
                                 { return blocker.Get() == pObject; });
    // An object is registered once however often it blocks, so a single true releases it.
    if (pState && it != crosshairBlockers.end())
        crosshairBlockers.erase(it);
    else if (!pState && it == crosshairBlockers.end() && pObject != nullptr)
        crosshairBlockers.emplace_back(pObject);
    SetCrossharActive(!HasBlockers());
}

bool CCrosshairControllerBase::HasBlockers()
{
    std::erase_if(crosshairBlockers,
                  [](const Platform::CHandle<Platform::CObject>& blocker) { return !blocker; });
    return !crosshairBlockers.empty();
}

void CCrosshairControllerBase::LogBlockers()
{
    for (const Platform::CHandle<Platform::CObject>& blocker : crosshairBlockers)
        if (const Platform::CObject* object = blocker.Get())
            Platform::CLog::Write(Platform::ELogLevel::Info, object->Name(), object);
}

void CCrosshairControllerBase::OnDrawGui()
{
    const auto frameTime = static_cast<float>(World().Clock().DeltaTime());
    // Eased even without a current crosshair, so one enabled later starts from an up-to-date size.
    // At 0.02 s a frame and the default speed the share is 0.14: from 0 toward 25 the first step
    // is 3.5.
    currentSize = CMath::Lerp(currentSize, targetSize, frameTime * lerpSpeed);
    if (currentActive == nullptr)
        return;
    currentColor = glm::mix(currentColor, targetColor, CMath::Clamp01(frameTime * kColorLerpSpeed));
    currentAlpha = CMath::Lerp(currentAlpha, targetAlpha, frameTime * kAlphaLerpSpeed);
    currentActive->UpdateValues(currentSize, currentColor, currentAlpha);
}
}  // namespace VelmoEngine
