#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// Leads a new player through the tutorial steps; it starts once the loading bar is full.
class CTutorialController : public Platform::CComponent
{
public:
    void Init() {}
};
}  // namespace Pexora
