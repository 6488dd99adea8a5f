#pragma once

#include "platform/object/component.h"

namespace Pexora
{
class CWorld;

// A part of the world map scene that the world root initialises.
class CWorldComponent : public Platform::CComponent
{
public:
    virtual void Init(CWorld& owner) { world = &owner; }

protected:
    CWorld* world = nullptr;
};
}  // namespace Pexora
