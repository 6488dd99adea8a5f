#pragma once

#include "game/model/config/config_ids.h"

namespace Pexora
{
// The new-location reveal as the menu manager sees it: told its arena before it starts opening.
class INewLocationMenu
{
public:
    virtual ~INewLocationMenu() = default;
    virtual void SetLocation(EArena arena) = 0;
};
}  // namespace Pexora
