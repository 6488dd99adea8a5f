#pragma once

namespace Pexora
{
// Makes the feature screens' components nameable in layout files ("CMenuWorld", "CMenuMainPanel",
// ...), each with its bind function. The composition root calls it, beside the interface's, before
// the layouts load.
void RegisterMenusLayoutComponents();
void UnregisterMenusLayoutComponents();
}  // namespace Pexora
