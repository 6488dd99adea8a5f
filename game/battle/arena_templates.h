#pragma once

#include <string_view>

namespace Pexora
{
struct SArenaPartInfo;

// Registers the arena's object templates: the board cell and, for every arena, its wall, corner and
// floor tiles and its outskirt, as the arena table names them. The headless stand-ins of the designers'
// models: each tile carries its part, a batch component and renderers (walls and corners a shadow too).
void RegisterArenaTemplates();
// The tile template of that path, or null.
const SArenaPartInfo* FindArenaPartTemplate(std::string_view path);
}  // namespace Pexora
