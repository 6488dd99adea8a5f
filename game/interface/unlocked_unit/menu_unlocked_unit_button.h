#pragma once

#include "game/interface/unlocked_unit/menu_unlocked_unit_component.h"

namespace Platform
{
class CClickable;
}

namespace Pexora
{
// A button of the unlocked-unit popup: clicks, then closes the popup without a reward.
class CMenuUnlockedUnitButton : public CMenuUnlockedUnitComponent
{
public:
    void Init(CMenuUnlockedUnit& menu) override;

protected:
    virtual void OnClick();
    void OnTeardown() override;
    void PlayClick() const;

private:
    Platform::CClickable* button = nullptr;
    int clickListener = 0;
};

// Claim: the reward for a rewarded ad.
class CMenuUnlockedUnitButtonClaim final : public CMenuUnlockedUnitButton
{
protected:
    void OnClick() override;
};
}  // namespace Pexora
