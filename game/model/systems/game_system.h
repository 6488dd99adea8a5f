#pragma once

#include <vector>

#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Pexora
{
// Hooks that components below a game system implement to follow its switches.
class IGameSystemEnable
{
public:
    virtual ~IGameSystemEnable() = default;
    virtual void Enable() = 0;
};

class IGameSystemDisable
{
public:
    virtual ~IGameSystemDisable() = default;
    virtual void Disable() = 0;
};

// One of the game's modes, at the root of its scene. It registers with the game-system manager
// when created and then collects the hooks below it, so a scene adds it after its contents.
class CGameSystem : public Platform::CComponent
{
public:
    virtual EGameSystemType Type() const = 0;
    virtual void Init();
    virtual void Enable();
    virtual void Disable();

protected:
    void OnCreate() override;

    std::vector<IGameSystemEnable*> enableSystems;
    std::vector<IGameSystemDisable*> disableSystems;
};
}  // namespace Pexora
