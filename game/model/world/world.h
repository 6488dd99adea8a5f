#pragma once

#include "platform/object/component.h"

namespace Pexora
{
class CCameraController;
class CInputController;
class CResources;
class CWorldGenerator;
class CWorldMovement;
class ISoundPlayer;
class IWorldMenu;

// What the world map takes from the game's roots.
struct SWorldContext
{
    const CResources* Resources = nullptr;
    CInputController* InputController = nullptr;
    CCameraController* CameraController = nullptr;
    IWorldMenu* MenuWorld = nullptr;  // none while the menus are not built
    ISoundPlayer* Audio = nullptr;
};

// Root of the world map scene: a row of arena dioramas along the world x axis and the swipe between them.
class CWorld : public Platform::CComponent
{
public:
    // Once, from the world controller: finds the generator and the movement among the children and
    // initialises them in that order.
    void Init(const SWorldContext& worldContext);

    const SWorldContext& Context() const { return context; }
    CWorldGenerator* Generator() const { return generator; }
    CWorldMovement* Movement() const { return movement; }

private:
    SWorldContext context;
    CWorldGenerator* generator = nullptr;
    CWorldMovement* movement = nullptr;
};
}  // namespace Pexora
