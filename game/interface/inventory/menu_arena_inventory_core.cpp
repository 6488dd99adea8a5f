/*
 * Maps the player's saved inventory units onto slots and carries a unit through a drag.
 * TryRemoveUnit lifts the icon and remembers slot and kind in activeIndex and activeKind, while
 * the saved record stays. UpdateUnit then runs during the drag to move the floating icon and light
 * the free slots. The drop either stores the unit through TryAddUnit, which clears activeIndex, or
 * leaves it to the final UpdateUnit call without a unit to restore the icon if the record still
 * exists. Rows must exist before their icons can be shown, so UpdateRows comes ahead of ShowUnit.
 */
#include "game/interface/inventory/menu_arena_inventory_core.h"

#include <algorithm>

#include "game/battle/units/unit_base.h"
#include "game/interface/inventory/inventory_pointer.h"
#include "game/interface/inventory/menu_arena_inventory.h"
#include "game/interface/inventory/menu_arena_inventory_item.h"
#include "game/interface/inventory/menu_arena_inventory_row.h"
#include "game/interface/inventory/menu_arena_inventory_unit.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/world.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
namespace
{
bool IsInventorySlot(const SUnit& unit)
{
    // A negative coordinate on either axis means no slot: (0, -1) is rejected just as (-1, -1) is.
    return unit.Team() == ETeam::Player && unit.Inventory.x >= 0 && unit.Inventory.y >= 0;
}

SUnit InventoryRecord(EUnit kind, Vector2Int slot)
{
    // The board position is fixed at (0, 0), so every record built here for the same kind and slot
    // is identical, whether it is used to add, find or remove.
    return SUnit(kind, ETeam::Player, Vector2Int(0, 0), slot);
}
}  // namespace

CPlayerDataUnits* CMenuArenaInventoryCore::SavedUnits() const
{
    CPlayerDataManager* data = inventory != nullptr ? inventory->Context().PlayerData : nullptr;
    return data != nullptr ? &data->Units() : nullptr;
}

void CMenuArenaInventoryCore::Init(CMenuArenaInventory& owner)
{
    CMenuArenaInventoryComponent::Init(owner);
    rows.reserve(kMaxRowCount);
    if (activeUnit != nullptr)
        activeUnit->Init(owner.Context().Badges);
    UpdateRows();
    CPlayerDataUnits* saved = SavedUnits();
    if (saved == nullptr)
        return;
    // Units already saved are shown by hand, as the listener below only hears of later ones.
    for (const SUnit& unit : saved->GetUnits())
        if (IsInventorySlot(unit))
            ShowUnit(unit.Inventory, unit.Unit());
    saved->OnUnitAdded.AddListener({this, &CMenuArenaInventoryCore::OnUnitAdded});
    listening = true;
}

void CMenuArenaInventoryCore::OnTeardown()
{
    // Init returns without subscribing when there is no player data; the flag makes teardown
    // remove only what was added.
    if (CPlayerDataUnits* saved = SavedUnits(); saved != nullptr && listening)
        saved->OnUnitAdded.RemoveListener({this, &CMenuArenaInventoryCore::OnUnitAdded});
    listening = false;
}

void CMenuArenaInventoryCore::InitData()
{
    UpdateRows();
}

void CMenuArenaInventoryCore::UpdateRows()
{
    const CPlayerDataUnits* saved = SavedUnits();
    const CInputController* input = inventory->Context().Input;
    if (saved == nullptr || input == nullptr || content == nullptr)
        return;
    int lastRow = 1;
    int count = 0;
    for (const SUnit& unit : saved->GetUnits())
        if (IsInventorySlot(unit))
        {
            // Slot x is a zero-based row, so a unit in row 2 needs three rows, even with the rows
            // above it empty.
            lastRow = std::max(lastRow, unit.Inventory.x + 1);
            ++count;
        }
    // A full last row gets an empty one below it, so a drop always has somewhere to go.
    const int needed = std::min(std::max(lastRow, count / kRowItemCount + 1), kMaxRowCount);
    // Rows are only ever added. When units leave, needed may fall below RowCount: the spare rows
    // stay and only the reported height shrinks. With five units in row 0, 5 / 5 + 1 asks for two
    // rows; with twenty units the result of five is cut to four.
    while (RowCount() < needed)
    {
        auto* row = World().InstantiateWith<CMenuArenaInventoryRow>(rowTemplate, &content->Object());
        if (row == nullptr || !row->Init(*input))
        {
            Platform::CLog::Error(Platform::Format("The row template \"{0}\" makes no row", rowTemplate),
                                  &Object());
            // A failed row is not stored, so the entries in rows have all their slots; the loop
            // ends, as trying again would not raise RowCount.
            break;
        }
        for (int column = 0; column < kRowItemCount; ++column)
            if (CMenuArenaInventoryUnit* icon = row->GetItem(column).unit)
                icon->Init(inventory->Context().Badges);
        rows.push_back(row);
    }
    if (layout != nullptr)
        layout->Rebuild();
    // All rows come from one template, so the first stands for the rest: a height of 100 and two
    // needed rows open the drawer by 200.
    const float rowHeight =
        rows.empty() ? 0.0f : Platform::CRectTransform::Of(rows.front()->Object()).SizeDelta().y;
    inventory->UpdateHeight(rowHeight * static_cast<float>(needed));
}

CMenuArenaInventoryItem* CMenuArenaInventoryCore::GetItem(Vector2Int slot) const
{
    // Bounded by the rows made so far, not by kMaxRowCount, so a slot in a row still to come gives
    // null.
    if (slot.x < 0 || slot.x >= RowCount() || slot.y < 0 || slot.y >= kRowItemCount)
        return nullptr;
    return &rows[static_cast<size_t>(slot.x)]->GetItem(slot.y);
}

bool CMenuArenaInventoryCore::ShowUnit(Vector2Int slot, EUnit kind)
{
    CMenuArenaInventoryItem* item = GetItem(slot);
    // An occupied slot is left as it is, so showing the same unit twice, from the listener and
    // from a drop, does no harm.
    if (item == nullptr || item->unit == nullptr || item->HasUnit())
        return false;
    item->unit->InitData(kind);
    return true;
}

void CMenuArenaInventoryCore::OnUnitAdded(SUnit unit)
{
    // Units put into the inventory by other features, and by drops.
    if (!IsInventorySlot(unit))
        return;
    // The new unit may sit in a row that does not exist yet; ShowUnit would find no slot without
    // this.
    UpdateRows();
    ShowUnit(unit.Inventory, unit.Unit());
}

EUnit CMenuArenaInventoryCore::TryRemoveUnit(Vector2Int& slot)
{
    for (int row = 0; row < RowCount(); ++row)
    {
        CMenuArenaInventoryItem* item = rows[static_cast<size_t>(row)]->ProcessCollision();
        if (item == nullptr)
            continue;
        // The first slot hit settles the search. An empty one leaves the caller's slot and the
        // remembered drag unchanged.
        if (!item->HasUnit())
            return EUnit::None;
        // The kind is read before Release, which resets it to None.
        activeKind = item->unit->ActiveUnit();
        item->unit->Release();
        slot = Vector2Int(row, item->Index());
        activeIndex = slot;
        UpdateHighlights(true);
        return activeKind;
    }
    return EUnit::None;
}

bool CMenuArenaInventoryCore::TryAddUnit(const CUnitBase& unit)
{
    CPlayerDataUnits* saved = SavedUnits();
    if (saved == nullptr)
        return false;
    const EUnit kind = unit.Config().Id();
    for (int row = 0; row < RowCount(); ++row)
    {
        const CMenuArenaInventoryItem* item = rows[static_cast<size_t>(row)]->ProcessCollision();
        if (item == nullptr)
            continue;
        // An occupied slot takes nothing: a unit lifted from the drawer goes back through
        // ReturnHeldUnit, while one from the board gets false.
        if (item->HasUnit())
            break;
        const Vector2Int slot(row, item->Index());
        // A unit lifted from another slot leaves it now, not at the press, so the save held it meanwhile.
        if (activeIndex && *activeIndex != slot)
            saved->RemoveUnit(InventoryRecord(activeKind, *activeIndex));
        saved->AddUnit(InventoryRecord(kind, slot));
        ShowUnit(slot, kind);
        // Cleared so that the closing UpdateUnit call does not try to put the unit back into its
        // old slot.
        activeIndex.reset();
        UpdateRows();
        if (inventory->Context().OnUnitStored)
            inventory->Context().OnUnitStored(kind);
        return true;
    }
    return activeIndex.has_value() && ReturnHeldUnit();
}

bool CMenuArenaInventoryCore::ReturnHeldUnit()
{
    // Needs saved units and a set activeIndex; TryAddUnit checks both before calling.
    CPlayerDataUnits& saved = *SavedUnits();
    const Vector2Int slot = *activeIndex;
    activeIndex.reset();
    // The record outlived the drag, so only the icon has to come back; OnUnitStored is not called
    // for a return.
    if (saved.HasUnit(InventoryRecord(activeKind, slot)))
        return ShowUnit(slot, activeKind);
    // Its slot went to another unit while it was held: the first free slot takes it, else nothing does
    // and the board finds it a cell.
    return saved.AddUnit(InventoryRecord(activeKind, slot)) || saved.AddUnitIntoInventory(activeKind);
}

void CMenuArenaInventoryCore::UpdateUnit(const CUnitBase* unit)
{
    if (unit != nullptr)
    {
        // IsPointerInteraction is true only with an input controller, which is why Input can be
        // dereferenced below.
        if (activeUnit != nullptr && IsPointerInteraction())
        {
            // Runs each frame of the drag, so the icon is set up again only when the kind changes.
            if (activeUnit->ActiveUnit() != unit->Config().Id())
                activeUnit->InitData(unit->Config().Id());
            activeUnit->UpdatePosition(PointerScreenPoint(*inventory->Context().Input));
        }
        else
            ReleaseActiveUnit();
        UpdateHighlights(true);
        return;
    }
    ReleaseActiveUnit();
    UpdateHighlights(false);
    // Empty when the unit came from the board or TryAddUnit has already dealt with it.
    if (!activeIndex)
        return;
    // The drag ended outside the drawer: a unit that is still saved in its slot (a cancelled drag, a kind
    // the arena could not make) shows there again; one that went onto the board had its record removed.
    const Vector2Int slot = *activeIndex;
    activeIndex.reset();
    if (const CPlayerDataUnits* saved = SavedUnits();
        saved != nullptr && saved->HasUnit(InventoryRecord(activeKind, slot)))
        ShowUnit(slot, activeKind);
}

void CMenuArenaInventoryCore::ReleaseActiveUnit()
{
    if (activeUnit != nullptr && activeUnit->ActiveUnit() != EUnit::None)
        activeUnit->Release();
}

void CMenuArenaInventoryCore::UpdateHighlights(bool holding)
{
    // While a unit is held, exactly the slots showing no icon are lit (where it may go, its own slot
    // included); otherwise none is.
    for (CMenuArenaInventoryRow* row : rows)
        for (int column = 0; column < kRowItemCount; ++column)
        {
            CMenuArenaInventoryItem& item = row->GetItem(column);
            // Cheap to repeat every frame, as Select ignores an unchanged state.
            item.Select(holding && !item.HasUnit());
        }
}

bool CMenuArenaInventoryCore::IsPointerInteraction() const
{
    const CInputController* input = inventory != nullptr ? inventory->Context().Input : nullptr;
    if (input == nullptr)
        return false;
    // Either rectangle is enough, and one that is not bound is skipped.
    return (content != nullptr && IsPointerOver(*input, *content)) ||
           (area != nullptr && IsPointerOver(*input, *area));
}
}  // namespace Pexora
