#pragma once

#include "engine/presentation/widgets/ui_text.h"
#include "platform/object/component.h"

namespace Pexora
{
class COnClickActionButton;
class CMenuSupportPack;

// Gives the pack at once for the config's crystals.
class CMenuSupportPackCrystalsButton : public Platform::CComponent
{
public:
    // Designer data, bound from the layout.
    VelmoEngine::CUiText price;
    COnClickActionButton* button = nullptr;

    void Init(CMenuSupportPack& menu);
    void SetPrice();
    void SetInteractable(bool state);

private:
    void OnClick();

    CMenuSupportPack* parentMenu = nullptr;
};
}  // namespace Pexora
