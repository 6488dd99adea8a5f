#pragma once

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CMenuManager;
class CUiFloatingHandManager;

// Puts the offers that appear on the arena below the arena object: the support pack after a run of
// defeats, the egg of the ant for free and the bonus-income balloon. The arena sets them up as its
// extensions; they open their menus through the menu manager. hands may be null (no pointing hand).
void BuildArenaOffers(Platform::CObject& arena, CMenuManager& menus, CUiFloatingHandManager* hands);
}  // namespace Pexora
