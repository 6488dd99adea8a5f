#pragma once

namespace Pexora
{
// Makes the tutorial's overlay nameable in layout files ("CTutorialHighlight").
void RegisterTutorialLayoutComponents();
void UnregisterTutorialLayoutComponents();
}  // namespace Pexora
