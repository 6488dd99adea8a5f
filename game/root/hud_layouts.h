/*
 * Holds the layout paths as compile-time constants, each a single object across the program
 * because it is inline; "Hud/Menus", for example, stands for resources/Layouts/Hud/Menus.json.
 */
#pragma once

namespace Pexora
{
// Paths of the heads-up display's layout files under resources/Layouts, without ".json".
inline constexpr const char* kGameScreenLayout = "Hud/GameScreen";
inline constexpr const char* kMenusLayout = "Hud/Menus";
inline constexpr const char* kTooltipLayout = "Hud/Tooltip";
inline constexpr const char* kLoadingScreenLayout = "Hud/LoadingScreen";
inline constexpr const char* kMarkerLayout = "Hud/Marker";
inline constexpr const char* kFloatingHandsLayout = "Hud/FloatingHands";
inline constexpr const char* kStatusLabelsLayout = "Hud/StatusLabels";
inline constexpr const char* kTutorialHighlightLayout = "Hud/TutorialHighlight";
inline constexpr const char* kCurrencyParticlesLayout = "Hud/CurrencyParticles";
}  // namespace Pexora
