/*
 * Turns a horizontal drag, or a direct request, into a move of the camera along the row of arenas.
 * A valid press stores its position and enables the component; the per-frame check then compares
 * the pointer with that position until a swipe counts or the button comes up. Moves go through
 * TryUpdateCamera, which changes the index, and UpdateCamera, which passes it on to the camera and
 * the menu. Enable sets the index directly and forces the view there.
 */
#include "game/model/world/world_movement.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/foundation/core/extension.h"
#include "game/model/audio/sound_player.h"
#include "game/model/camera/camera_controller.h"
#include "game/model/camera/camera_movement.h"
#include "game/model/input/input_controller.h"
#include "game/model/world/world.h"
#include "game/model/world/world_graphics.h"
#include "game/model/world/world_menu.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/world.h"

namespace Pexora
{
void CWorldMovement::Init(CWorld& owner)
{
    CWorldComponent::Init(owner);
    arenas.clear();
    for (const SEnumEntry<EArena>& entry : EnumEntries<EArena>())
        if (entry.Value != EArena::None)
            arenas.push_back(entry.Value);
    const SWorldContext& context = owner.Context();
    inputController = context.InputController;
    cameraController = context.CameraController;
    menuWorld = context.MenuWorld;
    audio = context.Audio;
    if (CInputController* input = inputController.Get())
        input->AddKeyListener(EInputKey::LeftMouseButton, {this, &CWorldMovement::OnPointerChanged});
    // Disabled until a valid press, so no frame check runs with a stale press position.
    SetState(false);
}

void CWorldMovement::OnPointerChanged(EInputKeyState state)
{
    if (state == EInputKeyState::Up)
    {
        SetState(false);
        return;
    }
    if (state != EInputKeyState::Down || !IsInputValid())
        return;
    // Swipes are measured from here. The pointer is in normalized coordinates, so the needed
    // length does not depend on the resolution.
    pointerPosition = glm::vec3(inputController->PointerPositionNormalized(), 0.0f);
    SetState(true);
}

bool CWorldMovement::IsInputValid()
{
    if (menuWorld == nullptr || !menuWorld->IsShown())
        return false;
    return cameraController == nullptr || !cameraController->IsPointerOverUi();
}

void CWorldMovement::UpdateInput()
{
    CInputController* input = inputController.Get();
    if (input == nullptr)
        return;
    // Returning here leaves the check armed, so a drag begun during the cooldown can still count
    // once it ends: after a move at 10.0 s, from 10.5 s on.
    if (Now() - movementTime < kMoveCooldownSeconds)
        return;
    if (!input->IsInputKeyPressed(EInputKey::LeftMouseButton))
        return;
    const glm::vec3 pointer(input->PointerPositionNormalized(), 0.0f);
    const glm::vec3 d = pointer - pointerPosition;
    // Comparing squares avoids a root: a drag of 0.2 gives 0.04 and is too short, one of 0.25
    // gives 0.0625 and counts.
    if (glm::dot(d, d) < kMinSwipeLengthSquared)
        return;
    // A mostly vertical drag is ignored but not ended, so it can still become a horizontal swipe
    // before the release.
    if (std::fabs(d.y) > std::fabs(d.x))
        return;
    // A swipe to the left brings the next arena in.
    TryUpdateCamera(pointer.x < pointerPosition.x ? +1 : -1);
}

void CWorldMovement::TryUpdateCamera(int delta)
{
    // Disarmed before the range check, so a swipe past either end of the row uses up the press
    // too.
    SetState(false);
    const int target = index + delta;
    if (target < 0 || target >= static_cast<int>(arenas.size()))
        return;
    index = target;
    movementTime = Now();
    UpdateCamera(ECameraMovement::Interpolation);
    if (audio != nullptr)
        audio->Play(EAudio::Whoosh);
}

void CWorldMovement::UpdateCamera(ECameraMovement movement)
{
    if (cameraController != nullptr && cameraController->Movement() != nullptr)
        cameraController->Movement()->AddCommand(
            SCameraCommand(ECameraPosition::World, movement,
                           glm::vec3(static_cast<float>(index) * CWorldGraphics::Width, 0, 0)));
    if (menuWorld != nullptr && index >= 0 && index < static_cast<int>(arenas.size()))
        menuWorld->ChangeWorld(arenas[static_cast<size_t>(index)], movement == ECameraMovement::Force);
}

void CWorldMovement::Enable(EArena arena)
{
    index = ToInt(arena) - 1;
    // An arena outside the list, None included (index -1), falls back to the first slot.
    if (index < 0 || index >= static_cast<int>(arenas.size()))
    {
        Platform::CLog::Error(Platform::Format("World map has no arena {0}, showing {1}", EnumName(arena),
                                               EnumName(EArena::Garden)));
        index = 0;
    }
    UpdateCamera(ECameraMovement::Force);
    if (cameraController != nullptr && cameraController->Movement() != nullptr)
        cameraController->Movement()->Force();
}

// False means the arena is already in view. Otherwise the step is the distance to it: from index 1
// to arena value 4 it is 4 - 1 - 1 = 2, ending at index 3.
bool CWorldMovement::TryMove(EArena arena)
{
    if (ToInt(arena) == index + 1)
        return false;
    TryUpdateCamera(ToInt(arena) - index - 1);
    return true;
}

void CWorldMovement::SetState(bool state)
{
    VelmoEngine::CExtension::SetActiveBehaviour(this, state);
}

double CWorldMovement::Now() const
{
    return World().Clock().Time();
}

void CWorldMovement::OnTeardown()
{
    // Must match the listener added in Init. The handle is checked again because the input
    // controller may be gone by now.
    if (CInputController* input = inputController.Get())
        input->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CWorldMovement::OnPointerChanged});
}
}  // namespace Pexora
