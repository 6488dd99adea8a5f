#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// Turns ads off once the no-ads reward is owned.
class CNoAdsController : public Platform::CComponent
{
public:
    void Init() {}
};
}  // namespace Pexora
