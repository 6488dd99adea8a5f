#pragma once

#include <string_view>

#include "engine/presentation/layout/interface_layer.h"

namespace Pexora
{
struct SSceneLayer
{
    std::string_view Name;
    int Index;
};

// The scene's physics layers: the one place that gives their numbers (the interface's is the one the
// engine builds layouts on).
inline constexpr SSceneLayer kSceneLayers[] = {
    {"Default", 0},
    {"TransparentFX", 1},
    {"Ignore Raycast", 2},
    {"Water", 4},
    {"UI", VelmoEngine::kInterfaceLayer},
    {"Unit", 8},
    {"Grid", 9},
};

// The layer of that name, or -1 when the scene has none.
constexpr int SceneLayerIndex(std::string_view name)
{
    for (const SSceneLayer& layer : kSceneLayers)
        if (layer.Name == name)
            return layer.Index;
    return -1;
}

class CLayer
{
public:
    static constexpr int NameToLayer(std::string_view name) { return SceneLayerIndex(name); }

    static constexpr int Default = SceneLayerIndex("Default");
    static constexpr int TransparentFX = SceneLayerIndex("TransparentFX");
    static constexpr int IgnoreRaycast = SceneLayerIndex("Ignore Raycast");
    static constexpr int Water = SceneLayerIndex("Water");
    static constexpr int UI = SceneLayerIndex("UI");
    static constexpr int Unit = SceneLayerIndex("Unit");
    static constexpr int Grid = SceneLayerIndex("Grid");
};

// Bit masks of the layers for ray casts and pointer tests.
class CLayerMask
{
public:
    static constexpr int Ui = 1 << CLayer::UI;
    static constexpr int Units = 1 << CLayer::Unit;
    static constexpr int Grid = 1 << CLayer::Grid;
    // Clicks on scene objects test this mask; the board cells lie on "Grid".
    static constexpr int Interactable = 1 << CLayer::Grid;
    static constexpr int All = -1;
};
}  // namespace Pexora
