#pragma once

#include "game/interface/tap_to_continue_base.h"

namespace VelmoEngine
{
class CTweener;
}

namespace Pexora
{
// Pulses the hint while its menu is open.
class CTapToContinuePulse : public CTapToContinueBase
{
public:
    // Designer settings.
    VelmoEngine::CTweener* pulseTween = nullptr;

    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;
};
}  // namespace Pexora
