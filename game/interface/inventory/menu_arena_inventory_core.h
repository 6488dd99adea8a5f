#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/interface/inventory/menu_arena_inventory_component.h"
#include "game/model/player_data/player_data_unit.h"
#include "game/model/systems/vector2_int.h"

namespace Platform
{
class CLayoutGroup;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CMenuArenaInventoryItem;
class CMenuArenaInventoryRow;
class CMenuArenaInventoryUnit;
class CPlayerDataUnits;

// The drawer's slots and icons, kept in step with the player's saved inventory units. Slots are
// (row, column) = the saved unit's Inventory (x, y).
class CMenuArenaInventoryCore final : public CMenuArenaInventoryComponent
{
public:
    static constexpr int kRowItemCount = 5;
    static constexpr int kMaxRowCount = 4;

    // Designer data, bound from the layout.
    Platform::CRectTransform* area = nullptr;     // with content: where the pointer counts as over the drawer
    Platform::CRectTransform* content = nullptr;  // the rows' parent
    Platform::CLayoutGroup* layout = nullptr;     // places the rows
    CMenuArenaInventoryUnit* activeUnit = nullptr;  // follows a dragged unit over the drawer
    std::string rowTemplate;                        // template path of a row

    void Init(CMenuArenaInventory& owner) override;
    void InitData() override;
    void UpdateUnit(const CUnitBase* unit) override;

    // The kind in the slot under the pointer, lifted out of its slot for a drag; its saved record stays
    // until the drop puts it elsewhere. None when no icon is there.
    EUnit TryRemoveUnit(Vector2Int& slot);
    // The free slot under the pointer, else the slot the unit was lifted from (another free slot when
    // that one was taken meanwhile); false when none takes it.
    bool TryAddUnit(const CUnitBase& unit);
    bool IsPointerInteraction() const;
    int RowCount() const { return static_cast<int>(rows.size()); }
    CMenuArenaInventoryItem* GetItem(Vector2Int slot) const;
    const std::optional<Vector2Int>& ActiveIndex() const { return activeIndex; }

protected:
    void OnTeardown() override;

private:
    void UpdateRows();
    bool ShowUnit(Vector2Int slot, EUnit kind);
    void OnUnitAdded(SUnit unit);
    bool ReturnHeldUnit();
    void ReleaseActiveUnit();
    void UpdateHighlights(bool holding);
    CPlayerDataUnits* SavedUnits() const;

    std::vector<CMenuArenaInventoryRow*> rows;
    // The slot a unit was lifted from in the current drag, and its kind.
    std::optional<Vector2Int> activeIndex;
    EUnit activeKind = EUnit::None;
    bool listening = false;
};
}  // namespace Pexora
