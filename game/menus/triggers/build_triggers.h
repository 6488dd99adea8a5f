#pragma once

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CMenuManager;

// Puts the popup triggers of an arena entry (new location, rate-us) below the arena object.
void BuildArenaTriggers(Platform::CObject& arena, CMenuManager& menus);
// Puts the popup triggers of the world map's entry (daily rewards) below parent and starts them.
void BuildWorldTriggers(Platform::CObject& parent, CMenuManager& menus);
}  // namespace Pexora
