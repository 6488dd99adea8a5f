#pragma once

namespace Pexora
{
class CResources;

// Registers the object templates that the unit, projectile and effect configs name, for every path not
// registered yet: stand-ins of the designers' models dressed in our placeholder art. A unit template
// carries the art contract (animator states, "Speed", a body whose material has the hit and dissolve
// properties), its navigation movement, a sphere collider and, for a ranged kind, a shoot point.
void RegisterBattleTemplates(const CResources& resources);
}  // namespace Pexora
