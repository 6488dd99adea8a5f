#pragma once

namespace Pexora
{
class CResources;

// Registers the object templates that the unit, projectile and effect configs name, for every path not
// registered yet: the headless stand-ins of the designers' models. A unit template carries the art
// contract (animator states, "Speed", materials with the hit and dissolve properties, a shadow), its
// navigation movement, a sphere collider and, for a ranged kind, a shoot point.
void RegisterBattleTemplates(const CResources& resources);
}  // namespace Pexora
