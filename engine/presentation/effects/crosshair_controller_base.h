#pragma once

#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/foundation/core/utils.h"
#include "engine/presentation/effects/crosshair_base.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace VelmoEngine
{
// Shows one of several crosshairs, eases its spread, colour and special-graphics alpha toward
// their targets, and keeps it hidden while any blocker is registered.
//
// It sets itself up when first activated, so a template fills its settings while the object is
// still inactive.
class CCrosshairControllerBase : public Platform::CComponent
{
public:
    static constexpr float kColorLerpSpeed = 5.0f;  // share of the way per second
    static constexpr float kAlphaLerpSpeed = 3.0f;  // share of the way per second

    // Shows the crosshair of the id in place of the current one; an unknown id only hides it.
    void EnableCrosshair(int pCrosshairId);
    void SetSpread(float pSpread);
    void SetColor(const glm::vec4& pColor) { targetColor = pColor; }
    void EnableSpecialGraphics(bool pState) { targetAlpha = pState ? 1.0f : 0.0f; }
    // Showing waits until no blocker is left.
    virtual void SetCrossharActive(bool pState);
    // False registers the object as a blocker, true takes it off again.
    void SetCanActivate(bool pState, Platform::CObject* pObject);
    void LogBlockers();
    // One interface pass: eases the values and hands them to the current crosshair.
    void OnDrawGui();

    CCrosshairBase* CurrentActive() const { return currentActive; }
    float TargetSize() const { return targetSize; }
    float CurrentSize() const { return currentSize; }

    std::vector<CCrosshairBase*> crosshairs;
    float lerpSpeed = 7.0f;  // share of the way to the target size per second
    float maxRecoil = 25.0f;
    float sizeModificator = 1.0f;

protected:
    void OnActivate() override;
    // The interface is drawn once per frame, after every Tick.
    void LateTick() override { OnDrawGui(); }

private:
    void Init();
    // Forgets blockers that were destroyed: they can no longer take themselves off.
    bool HasBlockers();

    std::unordered_map<int, CCrosshairBase*, CUtils::IntDictionaryComparer, CUtils::IntDictionaryComparer>
        crosshairsDb;
    std::vector<Platform::CHandle<Platform::CObject>> crosshairBlockers;
    bool isInited = false;
    float targetSize = 0.0f;
    float currentSize = 0.0f;
    glm::vec4 targetColor{1.0f};
    glm::vec4 currentColor{0.0f};
    float targetAlpha = 0.0f;
    float currentAlpha = 0.0f;
    CCrosshairBase* currentActive = nullptr;
};
}  // namespace VelmoEngine
