#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// Pool of badges attached to buttons; it has nothing to attach to until the menus exist.
class CUiMarkerManager : public Platform::CComponent
{
public:
    void Init() {}
};
}  // namespace Pexora
