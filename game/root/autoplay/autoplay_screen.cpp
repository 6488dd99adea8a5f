/*
 * Turns menu nodes, objects and world positions into window points, and tells what a press at such
 * a point would meet. MenuNode relies on IsOpen, and IsPressable on PointOf and the raycaster, so
 * a node is tested at the very point the finger will press. The hit list is one shared buffer,
 * cleared before each raycast.
 */
#include "game/root/autoplay/autoplay_screen.h"

#include "engine/presentation/menus/menu_base.h"
#include "game/interface/menu_manager.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/input/ui_pointer_raycaster.h"
#include "platform/camera/camera.h"
#include "platform/input/scripted_input_source.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace Pexora
{
namespace
{
// The climb starts at the object itself, so a node is within itself; a null object is within
// nothing.
bool IsWithin(const Platform::CObject* object, const Platform::CObject& node)
{
    for (; object != nullptr; object = object->Parent())
        if (object == &node)
            return true;
    return false;
}
}  // namespace

CAutoplayScreen::CAutoplayScreen(CMenuManager& menuManager, CCameraController& cameraController,
                                 const Platform::CScriptedInputSource& inputSource,
                                 IUiPointerRaycaster* pointerRaycaster)
    : menus(menuManager), camera(cameraController), input(inputSource), raycaster(pointerRaycaster)
{
    hits.reserve(kReservedHits);
}

bool CAutoplayScreen::IsOpen(EMenuId menuId) const
{
    // Only menus already made: looking must not build one.
    if (!menus.IsMenuActive(ToInt(menuId)))
        return false;
    const auto* menu = menus.GetMenu<VelmoEngine::CMenuBase>(ToInt(menuId));
    // A menu that is active but still opening or closing does not count as open.
    return menu != nullptr && menu->MenuState() == VelmoEngine::EMenuState::Opened;
}

Platform::CObject* CAutoplayScreen::MenuNode(EMenuId menuId, std::string_view path) const
{
    if (!IsOpen(menuId))
        return nullptr;
    // GetMenu needs no null check here, as IsOpen has just made it.
    return menus.GetMenu<VelmoEngine::CMenuBase>(ToInt(menuId))->Object().FindChild(path);
}

glm::vec2 CAutoplayScreen::PointOf(Platform::CObject& object) const
{
    const Platform::CRectTransform* rect = object.GetComponent<Platform::CRectTransform>();
    if (rect == nullptr)
        return PointOf(object.Transform().Position());
    // The interface's screen points count from the bottom, the window's from the top.
    const glm::vec4 centre =
        rect->LocalToScreen() * glm::vec4((rect->Rect().Min + rect->Rect().Max) * 0.5f, 0.0f, 1.0f);
    // In a window 800 high, a centre 100 above the bottom becomes y = 700.
    return {centre.x, static_cast<float>(input.ScreenSize().Height) - centre.y};
}

glm::vec2 CAutoplayScreen::PointOf(const glm::vec3& world) const
{
    const glm::vec3 screen = camera.GameCamera()->WorldToScreenPoint(world);
    // Taken as it stands, without the flip that interface points need.
    return {screen.x, screen.y};
}

glm::vec2 CAutoplayScreen::EdgePoint() const
{
    // One point in from the left edge at half height, (1, 400) in a window 800 high, for taps
    // meant to miss a popup's panel.
    return {1.0f, static_cast<float>(input.ScreenSize().Height) * 0.5f};
}

bool CAutoplayScreen::IsPressable(Platform::CObject& node)
{
    if (!node.ActiveInHierarchy())
        return false;
    // A node without a selectable passes this test and is judged by the raycast alone.
    if (const Platform::CSelectable* selectable = node.GetComponent<Platform::CSelectable>();
        selectable != nullptr && !selectable->IsInteractable())
        return false;
    if (raycaster == nullptr)
        return true;
    hits.clear();
    raycaster->RaycastAll(PointOf(node), hits);
    // The first hit may be a child of the node, such as a label on a button, and still counts. A
    // first hit outside the node means something else would take the press.
    return !hits.empty() && IsWithin(hits.front(), node);
}

bool CAutoplayScreen::IsSceneAt(glm::vec2 point)
{
    if (raycaster == nullptr)
        return true;
    hits.clear();
    raycaster->RaycastAll(point, hits);
    return hits.empty();
}
}  // namespace Pexora
