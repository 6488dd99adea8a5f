#pragma once

#include <vector>

#include "engine/presentation/menus/menu_reference.h"

namespace Pexora
{
// Every game menu's layout template, by the id it opens under.
std::vector<VelmoEngine::CMenuReference> GameMenuTemplates();
}  // namespace Pexora
