#pragma once

namespace Pexora
{
class CArena;
class CMenuManager;

// A popup that an arena entry may open. Once DeactivateTrigger is true its manager drops it for good.
class IUiArenaTrigger
{
public:
    virtual ~IUiArenaTrigger() = default;
    virtual void Init(CArena& arena, CMenuManager& menus) = 0;
    virtual void OnArenaEnter(int level) = 0;
    virtual bool DeactivateTrigger() const = 0;
};

// A popup that entering the world map may open; dropped like the arena's.
class IUiWorldTrigger
{
public:
    virtual ~IUiWorldTrigger() = default;
    virtual void Init(CMenuManager& menus) = 0;
    virtual void OnWorldEnter(int level) = 0;
    virtual bool DeactivateTrigger() const = 0;
};
}  // namespace Pexora
