#pragma once

#include <functional>

namespace Pexora
{
// The curtain a switch between game systems happens behind, as the game system manager sees it.
class IScreenTransition
{
public:
    virtual ~IScreenTransition() = default;

    // Calls then once the curtain covers the screen.
    virtual void ShowTransition(std::function<void()> then) = 0;
    virtual void HideTransition() = 0;
};
}  // namespace Pexora
