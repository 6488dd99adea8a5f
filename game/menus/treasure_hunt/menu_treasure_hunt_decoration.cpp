/*
 * Shows and hides pooled scenery through its object's active state; PoolInit looks up the rect
 * transform, so it must run before RectTransform() is used.
 */
#include "game/menus/treasure_hunt/menu_treasure_hunt_decoration.h"

#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuTreasureHuntDecoration::PoolInit()
{
    rectTransform = &Platform::CRectTransform::Of(Object());
}

void CMenuTreasureHuntDecoration::Enable()
{
    Object().SetActive(true);
}

void CMenuTreasureHuntDecoration::Disable(std::function<void()> onComplete)
{
    Object().SetActive(false);
    // Hiding is immediate, so completion is reported in the same call; calling an empty function
    // would throw.
    if (onComplete)
        onComplete();
}

void CMenuTreasureHuntRail::SetAnchoredPositionY(float y)
{
    RectTransform().SetAnchoredPosition({RectTransform().AnchoredPosition().x, y});
}
}  // namespace Pexora
