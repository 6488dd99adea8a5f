#pragma once

#include <functional>

#include "platform/object/component.h"

namespace Pexora
{
// The full-screen overlay with the transition curtain. Until the curtain is drawn, a transition
// covers the screen at once.
class CGameScreen : public Platform::CComponent
{
public:
    void Init() {}
    // Calls then once the curtain covers the screen.
    void ShowTransition(std::function<void()> then)
    {
        covered = true;
        if (then)
            then();
    }
    void HideTransition() { covered = false; }
    bool IsCovered() const { return covered; }

private:
    bool covered = false;
};
}  // namespace Pexora
