#pragma once

namespace Pexora
{
// The start scene's name: it holds only the starter.
inline constexpr const char* kStartSceneName = "Start";

// Registers the game's object templates (the two roots, the world dioramas) and its scenes.
void RegisterGameContent();
}  // namespace Pexora
