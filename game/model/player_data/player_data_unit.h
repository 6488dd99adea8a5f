#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "game/model/config/config_ids.h"
#include "game/model/player_data/player_data_enums.h"
#include "game/model/player_data/player_data_serialized.h"
#include "game/model/systems/vector2_int.h"
#include "platform/core/format.h"

namespace Pexora
{
// A saved unit: its kind and team, its board cell, and its inventory slot, (-1, -1) for a unit on the
// board. Two units are the same unit when kind, cell and slot match; the team is not compared.
struct SUnit
{
    static constexpr Vector2Int kOnBoard{-1, -1};

    Vector2Int Position{0, 0};
    Vector2Int Inventory = kOnBoard;
    int unit = 0;
    int team = 0;

    SUnit() = default;
    SUnit(EUnit kind, ETeam owner, Vector2Int position, Vector2Int inventory = kOnBoard)
        : Position(position), Inventory(inventory), unit(ToInt(kind)), team(ToInt(owner))
    {
    }
    explicit SUnit(const SUnitSerialized& stored)
        : SUnit(stored.Unit, stored.Team, stored.Position, stored.Inventory)
    {
    }

    EUnit Unit() const { return static_cast<EUnit>(unit); }
    ETeam Team() const { return static_cast<ETeam>(team); }
    bool IsInInventory() const { return Inventory.x >= 0; }

    SUnitSerialized Serialize() const { return {Unit(), Team(), Position, Inventory}; }

    bool operator==(const SUnit& other) const
    {
        return unit == other.unit && Position == other.Position && Inventory == other.Inventory;
    }
    std::string ToString() const
    {
        return Platform::Format("{0} {1} {2}", EnumName(Unit()), EnumName(Team()), ToText(Position));
    }
};
}  // namespace Pexora

template <>
struct std::hash<Pexora::SUnit>
{
    size_t operator()(const Pexora::SUnit& unit) const noexcept
    {
        return static_cast<size_t>((unit.unit * 397) ^ (unit.Position.y + unit.Position.x * 1000));
    }
};
