#pragma once

#include <string>

#include "platform/object/life_token.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
// A menu template for the menu manager: the object template that builds the menu, with what the
// manager must know before building it.
struct CMenuReference
{
    std::string Menu;                 // object template path
    int MenuId = 0;                   // the id the built menu answers from GetMenuId()
    bool LazyInitialization = false;  // built on first use instead of at the manager's Init
    // When set, the menu is made below it instead of below the manager's menu parent.
    Platform::CHandle<Platform::CObject> OverrideParent;
};
}  // namespace VelmoEngine
