#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/model/camera/camera_command.h"
#include "game/model/config/config_ids.h"
#include "game/model/input/input_key.h"
#include "game/model/world/world_component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CCameraController;
class CInputController;
class ISoundPlayer;
class IWorldMenu;

// The horizontal swipe between the arenas of the world map. A valid press arms a per-frame check (the
// component's enabled flag), which moves the view by one arena at most once per press.
class CWorldMovement : public CWorldComponent
{
public:
    // Squared length, in screen fractions, that a drag needs before it counts.
    static constexpr float kMinSwipeLengthSquared = 0.06f;
    // Game time between two moves. [Units: s]
    static constexpr double kMoveCooldownSeconds = 0.5;

    void Init(CWorld& owner) override;
    // Jumps the view, without easing or sound, to the arena.
    void Enable(EArena arena);
    void TryUpdateCamera(int delta);
    void UpdateCamera(ECameraMovement movement);
    bool TryMove(EArena arena);
    void SetState(bool state);
    // The world menu is shown and the pointer is not over the interface.
    bool IsInputValid();

    int Index() const { return index; }
    const std::vector<EArena>& Arenas() const { return arenas; }

protected:
    void Tick() override { UpdateInput(); }
    void OnTeardown() override;

private:
    void OnPointerChanged(EInputKeyState state);
    void UpdateInput();
    double Now() const;

    std::vector<EArena> arenas;
    int index = 0;
    Platform::CHandle<CInputController> inputController;
    CCameraController* cameraController = nullptr;
    IWorldMenu* menuWorld = nullptr;
    ISoundPlayer* audio = nullptr;
    glm::vec3 pointerPosition{0.0f};
    double movementTime = 0.0;
};
}  // namespace Pexora
