#pragma once

#include <string_view>

namespace Pexora
{
struct SArenaPartInfo;

// Registers the arena's object templates: the board cell and, for every arena, its wall, corner and
// floor tiles and its outskirt, as the arena table names them. Stand-ins of the designers' models
// dressed in our placeholder art: each tile carries its part, a batch component and its art in the
// arena's colours.
void RegisterArenaTemplates();
// The tile template of that path, or null.
const SArenaPartInfo* FindArenaPartTemplate(std::string_view path);
}  // namespace Pexora
