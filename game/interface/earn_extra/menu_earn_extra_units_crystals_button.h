#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Pexora
{
class COnClickActionButton;
class CMenuEarnExtraUnits;

// Takes the offer for the config's crystals.
class CMenuEarnExtraUnitsCrystalsButton : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiText price;
    COnClickActionButton* button = nullptr;

    void Init(CMenuEarnExtraUnits& menu);
    void SetPrice();

private:
    void OnClick();

    CMenuEarnExtraUnits* parentMenu = nullptr;
};
}  // namespace Pexora
