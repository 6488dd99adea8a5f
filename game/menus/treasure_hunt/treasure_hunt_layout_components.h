#pragma once

namespace Pexora
{
// Makes the treasure hunt's components nameable in layout files ("CMenuTreasureHunt", ...).
void RegisterTreasureHuntLayoutComponents();
void UnregisterTreasureHuntLayoutComponents();
}  // namespace Pexora
