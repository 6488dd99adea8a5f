#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// Pool of pointing hands for the tutorial.
class CUiFloatingHandManager : public Platform::CComponent
{
public:
    void Init() {}
};
}  // namespace Pexora
