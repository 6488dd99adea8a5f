#pragma once

#include <glm/vec2.hpp>

#include "game/model/config/config_ids.h"
#include "game/model/config/config_offers.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CUiUnit;
struct SUnitBadgeData;

// One candidate ant of the ant-for-free offer: its card on a rectangle that slides to the middle when
// it wins, and fades when another does.
class CMenuAntForFreePoolUnit : public Platform::CComponent
{
public:
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    // Designer data, bound from the layout.
    CUiUnit* card = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;
    Platform::CRectTransform* wrapper = nullptr;

    void PoolInit(const SUnitBadgeData& badges);
    // Shows the unit as the candidate of that rank, back at its home place and opaque.
    void Set(CConfigAntForFree::ERank rank, EUnit unit);
    void MoveTo(float x);
    void FadeOut();

    CConfigAntForFree::ERank Rank() const { return rank; }
    EUnit Unit() const { return unit; }

private:
    CConfigAntForFree::ERank rank = CConfigAntForFree::ERank::Lowest;
    EUnit unit = EUnit::None;
    glm::vec2 homePosition{0.0f};
};
}  // namespace Pexora
