#pragma once

namespace Pexora
{
// Makes the menus of the arena's offers nameable in layout files ("CMenuSupportPack",
// "CMenuAntForFree", "CMenuBonusIncome" and their parts).
void RegisterArenaOffersLayoutComponents();
void UnregisterArenaOffersLayoutComponents();
}  // namespace Pexora
