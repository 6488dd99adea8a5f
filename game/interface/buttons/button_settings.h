#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"

namespace Platform
{
class CClickable;
}

namespace Pexora
{
class CMenuManager;

// Opens the settings when its button is clicked, with the click sound.
class CButtonSettings : public Platform::CComponent, public VelmoEngine::IMenuPartInit
{
public:
    void InitMenuPart() override;

protected:
    void OnTeardown() override;

private:
    void OnClick();

    Platform::CClickable* button = nullptr;
    CMenuManager* menus = nullptr;
    int clickListener = -1;
};
}  // namespace Pexora
