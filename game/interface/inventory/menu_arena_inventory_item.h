#pragma once

#include "platform/object/component.h"
#include "platform/tween/tween_handle.h"

namespace Platform
{
class CCanvasGroup;
}

namespace Pexora
{
class CMenuArenaInventoryUnit;

// One slot of a drawer row, with the icon of the unit it holds and a highlight.
class CMenuArenaInventoryItem final : public Platform::CComponent
{
public:
    static constexpr float kSelectFadeSeconds = 0.1f;

    // Designer data, bound from the layout.
    Platform::CCanvasGroup* selectedCanvasGroup = nullptr;
    CMenuArenaInventoryUnit* unit = nullptr;

    // Its column; the highlight starts hidden.
    void Init(int column);
    void Select(bool state);
    int Index() const { return index; }
    bool IsSelected() const { return activeState; }
    // The slot shows a unit's icon.
    bool HasUnit() const;

private:
    int index = 0;
    bool activeState = false;
    Platform::CTweenHandle stateTween;
};
}  // namespace Pexora
