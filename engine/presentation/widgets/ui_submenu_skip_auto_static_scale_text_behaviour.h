#pragma once

#include "platform/object/component.h"

namespace VelmoEngine
{
// Marks a label whose static-scale hint its menu leaves alone while it animates.
class CUiSubmenuSkipAutoStaticScaleTextBehaviour final : public Platform::CComponent
{
};
}  // namespace VelmoEngine
