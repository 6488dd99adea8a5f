#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"

namespace Pexora
{
class COnClickActionButton;

// The button that opens the game's store page.
class CMenuSettingsRateUs : public Platform::CComponent, public VelmoEngine::IMenuPartInit
{
public:
    // Designer data, bound from the layout.
    COnClickActionButton* rateUsButton = nullptr;

    void InitMenuPart() override;

private:
    bool bound = false;
};
}  // namespace Pexora
