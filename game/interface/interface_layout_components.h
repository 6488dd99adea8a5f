#pragma once

namespace Pexora
{
// Registers the interface's components that layouts name by class, each with its bind function. The
// composition root calls it once before the layouts are loaded.
void RegisterInterfaceLayoutComponents();
void UnregisterInterfaceLayoutComponents();
}  // namespace Pexora
