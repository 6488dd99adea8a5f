#pragma once

#include "platform/object/component.h"

namespace VelmoEngine
{
// Marks an object whose light probes designer tools check before a bake.
class CLightProbesChecker : public Platform::CComponent
{
};
}  // namespace VelmoEngine
