#pragma once

#include <glm/vec2.hpp>

#include "engine/presentation/widgets/ui_image.h"
#include "game/interface/widgets/unit_badge_data.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
class CUiTier;

// A unit's icon in the drawer: its picture and rank badge, shown in a slot or under the pointer.
class CMenuArenaInventoryUnit final : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiImage icon;
    CUiTier* tier = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;

    // Hidden until a unit is shown.
    void Init(const SUnitBadgeData& data);
    // Shows that kind's icon and rank.
    void InitData(EUnit unit);
    // Moves it onto a point of its parent's rectangle, given in screen points.
    void UpdatePosition(glm::vec2 screenPoint);
    void Release();
    EUnit ActiveUnit() const { return activeUnit; }

private:
    void SetState(bool state);

    SUnitBadgeData data;
    EUnit activeUnit = EUnit::None;
};
}  // namespace Pexora
