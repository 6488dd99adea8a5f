#pragma once

namespace Pexora
{
class CMenuWorld;

// A part of the world menu, found below it when the menu is set up.
class IMenuWorldComponent
{
public:
    virtual ~IMenuWorldComponent() = default;
    virtual void Init(CMenuWorld& menu) = 0;
    // Each time the menu opens.
    virtual void InitData() = 0;
    // Once the menu has closed.
    virtual void Release() = 0;
};
}  // namespace Pexora
