#pragma once

#include "platform/object/component.h"

namespace Pexora
{
// A full-screen raycast target: while its object is active it takes every pointer event, so nothing
// below it can be tapped.
class CGameScreenBlock : public Platform::CComponent
{
public:
    void SetState(bool state);
    bool IsBlocking() const;
};
}  // namespace Pexora
