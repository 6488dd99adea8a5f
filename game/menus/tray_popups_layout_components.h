#pragma once

namespace Pexora
{
// Makes the settings, rate-us and new-location popups' components and the world screen's tray icons
// nameable in layout files, each with its bind function.
void RegisterTrayPopupsLayoutComponents();
void UnregisterTrayPopupsLayoutComponents();
}  // namespace Pexora
