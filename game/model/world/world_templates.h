#pragma once

namespace Pexora
{
// Registers the six world map templates ("World/Garden" to "World/LavaLand") that the world table names.
void RegisterWorldTemplates();
}  // namespace Pexora
