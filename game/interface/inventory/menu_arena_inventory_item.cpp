/*
 * Keeps one slot's column and fades its highlight in and out, while occupancy is read from the
 * icon.
 */
#include "game/interface/inventory/menu_arena_inventory_item.h"

#include "game/interface/inventory/menu_arena_inventory_unit.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"

namespace Pexora
{
void CMenuArenaInventoryItem::Init(int column)
{
    index = column;
    activeState = false;
    // Stops a running fade, which would otherwise overwrite the alpha of zero.
    stateTween.Kill();
    if (selectedCanvasGroup != nullptr)
        selectedCanvasGroup->SetAlpha(0.0f);
}

bool CMenuArenaInventoryItem::HasUnit() const
{
    return unit != nullptr && unit->ActiveUnit() != EUnit::None;
}

void CMenuArenaInventoryItem::Select(bool state)
{
    if (state == activeState)
        return;
    activeState = state;
    // A new fade replaces the running one and starts from the current alpha, so quick changes
    // don't jump.
    stateTween.Kill();
    Platform::CCanvasGroup* group = selectedCanvasGroup;
    if (group == nullptr)
        return;
    stateTween = Platform::CTweenManager::Current()
                     .To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); },
                         state ? 1.0f : 0.0f, kSelectFadeSeconds)
                     .SetLink(LifeToken());
}
}  // namespace Pexora
