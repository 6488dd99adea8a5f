#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/interface/menu_id.h"

namespace Platform
{
class CObject;
class CScriptedInputSource;
}  // namespace Platform

namespace Pexora
{
class CCameraController;
class CMenuManager;
class IUiPointerRaycaster;

// What the scripted player sees: the nodes of the open menus by their layout names and where things
// stand on the screen, in window points (origin at the top left) as its finger takes them.
class CAutoplayScreen
{
public:
    static constexpr size_t kReservedHits = 32;

    // raycaster may be null (no interface): then whatever is shown counts as on top.
    CAutoplayScreen(CMenuManager& menus, CCameraController& camera,
                    const Platform::CScriptedInputSource& input, IUiPointerRaycaster* raycaster);

    // The menu stands fully open (not opening or closing).
    bool IsOpen(EMenuId menu) const;
    // The node below the menu's root, while the menu stands fully open; else null.
    Platform::CObject* MenuNode(EMenuId menu, std::string_view path) const;
    // An interface node's rectangle centre, else a scene object's position through the game camera.
    glm::vec2 PointOf(Platform::CObject& object) const;
    glm::vec2 PointOf(const glm::vec3& world) const;
    // Halfway down the screen's left edge: outside every popup's panel.
    glm::vec2 EdgePoint() const;
    // Shown, interactable and the front-most thing under its centre: a press there reaches it.
    bool IsPressable(Platform::CObject& node);
    // No interface node under the point: a tap there reaches the scene.
    bool IsSceneAt(glm::vec2 point);

private:
    CMenuManager& menus;
    CCameraController& camera;
    const Platform::CScriptedInputSource& input;
    IUiPointerRaycaster* raycaster;
    std::vector<Platform::CObject*> hits;
};
}  // namespace Pexora
