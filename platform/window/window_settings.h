#pragma once

#include <string>

namespace Platform
{
// How a window opens. The game is played upright, so the default is a portrait phone shape.
struct SWindowSettings
{
    std::string Title = "Pexora";
    int Width = 540;   // [Units: window points]
    int Height = 960;  // [Units: window points]
    bool Resizable = true;
    bool VSync = true;
};
}  // namespace Platform
