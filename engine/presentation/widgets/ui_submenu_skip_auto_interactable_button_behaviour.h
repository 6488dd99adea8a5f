#pragma once

#include "platform/object/component.h"

namespace VelmoEngine
{
// Marks a button whose interactable state its menu leaves alone while it animates.
class CUiSubmenuSkipAutoInteractableButtonBehaviour final : public Platform::CComponent
{
};
}  // namespace VelmoEngine
