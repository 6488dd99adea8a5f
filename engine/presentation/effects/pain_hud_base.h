#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/foundation/core/utils.h"
#include "engine/foundation/pools/non_alloc_array.h"
#include "engine/presentation/effects/inflictor.h"
#include "engine/presentation/widgets/arrow.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/ui/image.h"

namespace VelmoEngine
{
// Shows where damage came from, one pooled arrow per source turned toward it and fading out,
// and a red flash that rises with each hit and fades, pulsing while health is low.
//
// It sets itself up when first activated, so a template fills its settings while the object is
// still inactive.
class CPainHudBase : public Platform::CComponent
{
public:
    static constexpr size_t kArrowsToRemoveCapacity = 15;
    // Below this the flash counts as gone.
    static constexpr float kInvisibleFlashAlpha = 0.01f;
    static constexpr float kArrowTurnRate = 5.0f;  // share of the way per second

    void HudDamageApply(Platform::CTransform* pTarget, float pDamage, bool pUseBloodEffect);
    void HudDamageStop();
    void SetLowHealthPulseLoop(bool pState) { doLowHealthPulseLoop = pState; }
    void DoBloodEffect(float pDamage);
    // A free arrow, or a new one from the template; null without a template.
    CArrow* GetArrow(bool pSetActive);
    void RemoveInflictor(uintptr_t pDbKey, const SInflictor& pInflictor);
    void ClearArrowsToRemove();
    // The colour the flash fades toward.
    glm::vec4 targetColor() const;

    size_t InflictorCount() const { return inflictors.size(); }
    // The arrow pointing at a source, or null.
    const CArrow* ArrowOf(const Platform::CTransform& pSource) const;
    float FlashAlpha() const { return painColor.a; }

    float painIntensity = 0.2f;  // flash alpha added per damage point
    float painSpeed = 0.4f;      // share of the way to the target colour per second
    Platform::CHandle<Platform::CImage> painImage;
    float arrowVisibleDuration = 1.5f;  // [Units: s]
    float arrowShakeDuration = 0.125f;  // [Units: s]
    // Builds one arrow (a rectangle with an image among its children) under the given parent.
    std::function<Platform::CObject*(Platform::CObject* parent)> arrowTemplate;
    Platform::CObject* arrowHolder = nullptr;
    int initialPoolSize = 5;
    glm::vec4 painColor{0.8f, 0.0f, 0.0f, 0.0f};  // its alpha is the live flash strength
    glm::vec4 flashInvisibleColor{1.0f, 0.0f, 0.0f, 0.0f};
    float lowHealthPushIntensityModificator = 1.0f;
    glm::vec4 arrowColor{0.8f, 0.0f, 0.0f, 0.0f};

protected:
    void OnActivate() override;
    void LateTick() override;
    // The camera the arrows point relative to.
    virtual Platform::CTransform* GetActiveCamera() = 0;

private:
    void Init();
    CArrow* MakeArrow();
    void UpdateInflictorArrows();
    void UpdatePainFlash();
    static uintptr_t KeyOf(const Platform::CObject& source) { return reinterpret_cast<uintptr_t>(&source); }

    bool isInited = false;
    std::unordered_map<uintptr_t, SInflictor, CUtils::IntDictionaryComparer, CUtils::IntDictionaryComparer>
        inflictors;
    std::deque<CArrow> arrows;  // every arrow made; the addresses stay put
    std::vector<CArrow*> freeArrows;
    CStructNonAllocArray<SInflictorInfo> arrowsToRemove{kArrowsToRemoveCapacity};
    bool doLowHealthPulseLoop = false;
};
}  // namespace VelmoEngine
