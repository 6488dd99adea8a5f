#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// Marks where the unit's projectiles start.
class CUnitShootPoint : public Platform::CComponent
{
};
}  // namespace Pexora
