#pragma once

#include "platform/object/component.h"

namespace VelmoEngine
{
// Marks an object for the designer; it does nothing while the game runs.
class CConfigEditor : public Platform::CComponent
{
};
}  // namespace VelmoEngine
