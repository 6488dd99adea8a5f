#pragma once

#include "platform/window/window_events.h"

namespace Platform
{
struct SWindowSize
{
    int Width = 0;   // [Units: window points, the pointer's coordinates]
    int Height = 0;  // [Units: window points]
};

// The game's window: a real one on a display, or a headless one for tests and servers.
class IWindow
{
public:
    virtual ~IWindow() = default;

    // Takes in everything that happened since the last poll; Events() holds it until the next one.
    virtual void Poll() = 0;
    // Shows the frame drawn since the last poll.
    virtual void Present() = 0;
    virtual SWindowSize Size() const = 0;
    virtual const CWindowEvents& Events() const = 0;
};
}  // namespace Platform
