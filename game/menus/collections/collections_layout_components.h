#pragma once

namespace Pexora
{
// Makes the collections' components nameable in layout files ("CMenuCollections", ...).
void RegisterCollectionsLayoutComponents();
void UnregisterCollectionsLayoutComponents();
}  // namespace Pexora
