/*
 * Starts the tween as the menu begins to open and stops it when closing has ended.
 */
#include "game/interface/tap_to_continue_pulse.h"

#include "engine/presentation/tweens/tweener.h"

namespace Pexora
{
void CTapToContinuePulse::OnMenuOpenStart()
{
    if (pulseTween != nullptr)
        pulseTween->Tween();
}

void CTapToContinuePulse::OnMenuCloseEnd()
{
    if (pulseTween != nullptr)
        pulseTween->Stop();
}
}  // namespace Pexora
