#pragma once

namespace VelmoEngine
{
class CLayoutFields;
}

namespace Pexora
{
class CMenuPexora;

// Makes the interface's components nameable in layout files ("CMenuTryCloseOnClick", "CGameScreen",
// ...), each with its bind function. The composition root calls it once before the layouts load.
void RegisterInterfaceLayoutComponents();
void UnregisterInterfaceLayoutComponents();
// The engine menu settings every game menu's bind function reads first.
void BindMenuPexora(CMenuPexora& menu, const VelmoEngine::CLayoutFields& fields);
}  // namespace Pexora
