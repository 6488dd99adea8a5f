#pragma once

#include <array>
#include <string>

#include "platform/object/component.h"

namespace Pexora
{
class CInputController;
class CMenuArenaInventoryItem;

// One row of the drawer: five slots made from the slot template, as wide as the rows' parent.
class CMenuArenaInventoryRow final : public Platform::CComponent
{
public:
    static constexpr int kItemCount = 5;

    // Designer data, bound from the layout: the template path of a slot.
    std::string slotTemplate;

    // False (logged) when the slots cannot be made.
    bool Init(const CInputController& input);
    // The first slot under the pointer, else none.
    CMenuArenaInventoryItem* ProcessCollision() const;
    CMenuArenaInventoryItem& GetItem(int index) const { return *items[static_cast<size_t>(index)]; }
    void Deselect();

private:
    const CInputController* inputController = nullptr;
    std::array<CMenuArenaInventoryItem*, kItemCount> items{};
};
}  // namespace Pexora
