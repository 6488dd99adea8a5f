#pragma once

namespace Pexora
{
// Offered the back key before the game goes to the background (the game's menu manager).
class IEscapeHandler
{
public:
    virtual ~IEscapeHandler() = default;
    // True when the handler took the key.
    virtual bool ProcessEscape() = 0;
};
}  // namespace Pexora
