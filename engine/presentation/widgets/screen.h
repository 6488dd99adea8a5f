#pragma once

#include <glm/vec2.hpp>

namespace VelmoEngine
{
// The screen's size in pixels, taken from the graphics settings the first time it is asked for in a
// run (a new world starts a new run).
class CScreen
{
public:
    static glm::ivec2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
};
}  // namespace VelmoEngine
