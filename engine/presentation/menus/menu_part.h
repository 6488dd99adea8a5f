#pragma once

namespace VelmoEngine
{
// Hooks that a component below a menu may implement; the menu finds them at its set-up and calls
// them at each step of its life cycle (see CMenuBase). The interfaces share their base virtually,
// so one component may implement any combination.
class IMenuPart
{
public:
    virtual ~IMenuPart() = default;
};

// Once, when the part is added to its menu.
class IMenuPartInit : public virtual IMenuPart
{
public:
    virtual void InitMenuPart() = 0;
};

class IMenuPartOpenStart : public virtual IMenuPart
{
public:
    virtual void OnMenuOpenStart() = 0;
};

class IMenuPartOpenEnd : public virtual IMenuPart
{
public:
    virtual void OnMenuOpenEnd() = 0;
};

class IMenuPartCloseStart : public virtual IMenuPart
{
public:
    virtual void OnMenuCloseStart() = 0;
};

class IMenuPartCloseEnd : public virtual IMenuPart
{
public:
    virtual void OnMenuCloseEnd() = 0;
};

// A component that is enabled from its menu's open start to its close end and disabled otherwise.
class IMenuPartAutoEnable : public virtual IMenuPart
{
};
}  // namespace VelmoEngine
