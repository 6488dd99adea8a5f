/*
 * Builds a row's slots from a template and finds the one under the pointer. Init must succeed
 * before the slots are used, since GetItem, ProcessCollision and Deselect dereference them
 * unchecked.
 */
#include "game/interface/inventory/menu_arena_inventory_row.h"

#include "game/interface/inventory/inventory_pointer.h"
#include "game/interface/inventory/menu_arena_inventory_item.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
bool CMenuArenaInventoryRow::Init(const CInputController& input)
{
    inputController = &input;
    Platform::CRectTransform& rect = Platform::CRectTransform::Of(Object());
    // Only the width follows the parent; the height stays the template's, which the core reads to
    // size the drawer.
    if (const Platform::CRectTransform* parent = rect.ParentRect())
        rect.SetSizeDelta({parent->Rect().Width(), rect.SizeDelta().y});
    // The core walks columns by its own kRowItemCount, so the two counts must stay equal.
    for (int column = 0; column < kItemCount; ++column)
    {
        CMenuArenaInventoryItem* item =
            World().InstantiateWith<CMenuArenaInventoryItem>(slotTemplate, &Object());
        if (item == nullptr)
        {
            Platform::CLog::Error(Platform::Format("The slot template \"{0}\" makes no slot", slotTemplate),
                                  &Object());
            // Later entries are still null here, so the caller must not keep this row.
            return false;
        }
        item->Init(column);
        items[static_cast<size_t>(column)] = item;
    }
    // The slots' places are read before the next interface walk would set them.
    if (auto* group = Object().GetComponent<Platform::CLayoutGroup>())
        group->Rebuild();
    return true;
}

CMenuArenaInventoryItem* CMenuArenaInventoryRow::ProcessCollision() const
{
    // The row is tested first, which spares the slot tests for rows the pointer misses.
    if (inputController == nullptr ||
        !IsPointerOver(*inputController, Platform::CRectTransform::Of(Object())))
        return nullptr;
    for (CMenuArenaInventoryItem* item : items)
        if (IsPointerOver(*inputController, Platform::CRectTransform::Of(item->Object())))
            return item;
    return nullptr;
}

void CMenuArenaInventoryRow::Deselect()
{
    for (CMenuArenaInventoryItem* item : items)
        item->Select(false);
}
}  // namespace Pexora
