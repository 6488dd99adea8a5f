#pragma once

namespace Pexora
{
// Makes the components of the shop, upgrades, daily rewards and offline earnings nameable in layout
// files, each with its bind function; called with the other menus' registration.
void RegisterRewardMenusLayoutComponents();
void UnregisterRewardMenusLayoutComponents();
}  // namespace Pexora
