#pragma once

#include "game/model/config/config_ids.h"

namespace Pexora
{
// What the world map needs of the world menu (menu id 1).
class IWorldMenu
{
public:
    virtual ~IWorldMenu() = default;
    // The menu is opened or opening.
    virtual bool IsShown() const = 0;
    // Its name tag shows the arena in view; force skips the tag's animation.
    virtual void ChangeWorld(EArena arena, bool force) = 0;
};
}  // namespace Pexora
