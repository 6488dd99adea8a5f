/*
 * Reads the platform's input frame, updates the state of each key and then lets the collision
 * detection react. Init must supply the source first; until then Tick does nothing and the pointer
 * and touch queries answer zero. Key states are stamped with the world's frame count, and the
 * query methods compare against that same count. Other components hook in through AddKeyListener.
 */
#include "game/model/input/input_controller.h"

#include <array>

#include "game/model/input/input_collision_detection.h"
#include "platform/object/world.h"

namespace Pexora
{
namespace
{
// The platform's buttons 0, 1 and 2, in the order they are read.
constexpr std::array<EInputKey, Platform::CInputFrame::kMouseButtonCount> kMouseKeys = {
    EInputKey::LeftMouseButton, EInputKey::RightMouseButton, EInputKey::MiddleMouseButton};
}  // namespace

void CInputController::Init(Platform::IInputSource& inputSource, CCameraController* cameraController,
                            const Platform::CPhysicsWorld* physicsWorld)
{
    source = &inputSource;
    // The detection is optional: without one below this object, keys and listeners still work but
    // no scene object is tapped.
    collisionDetection = GetComponentInChildren<CInputCollisionDetection>(true);
    if (collisionDetection != nullptr)
        collisionDetection->Init(*this, cameraController, physicsWorld);
}

void CInputController::Tick()
{
    if (source == nullptr)
        return;
    // Keys come first because UpdateInput asks WentDownThisFrame, which has to see the presses of
    // this frame.
    UpdatePlayerInput();
    if (collisionDetection != nullptr)
        collisionDetection->UpdateInput();
}

void CInputController::UpdatePlayerInput()
{
    UpdateMouseInput();
    UpdateKeyInput();
}

void CInputController::UpdateMouseInput()
{
    const Platform::CInputFrame& frame = source->Frame();
    for (int button = 0; button < Platform::CInputFrame::kMouseButtonCount; ++button)
    {
        const EInputKey key = kMouseKeys[static_cast<size_t>(button)];
        // Down is applied before Up, so a button pressed and released within one frame goes
        // through both states and ends as released.
        if (frame.GetMouseButtonDown(button))
            UpdateInputKeyState(key, EInputKeyState::Down);
        if (frame.GetMouseButtonUp(button))
            UpdateInputKeyState(key, EInputKeyState::Up);
    }
}

void CInputController::UpdateKeyInput()
{
    const Platform::CInputFrame& frame = source->Frame();
    if (frame.GetBackKeyDown())
        UpdateInputKeyState(EInputKey::Escape, EInputKeyState::Down);
    if (frame.GetBackKeyUp())
        UpdateInputKeyState(EInputKey::Escape, EInputKeyState::Up);
}

void CInputController::UpdateInputKeyState(EInputKey key, EInputKeyState state)
{
    GetInputKey(key).UpdateKeyState(state, CurrentFrame());
}

// Creates the key's entry on first use, so listeners can be added before the key is ever pressed.
// This is also why the key queries are not const.
CInputKey& CInputController::GetInputKey(EInputKey key)
{
    return inputKeys.try_emplace(key).first->second;
}

void CInputController::AddKeyListener(EInputKey key, const VelmoEngine::CAction<EInputKeyState>& action)
{
    GetInputKey(key).OnPress.AddListener(action);
}

void CInputController::RemoveKeyListener(EInputKey key, const VelmoEngine::CAction<EInputKeyState>& action)
{
    GetInputKey(key).OnPress.RemoveListener(action);
}

bool CInputController::IsInputKeyDown(EInputKey key)
{
    return GetInputKey(key).IsDown(CurrentFrame());
}

bool CInputController::IsInputKeyUp(EInputKey key)
{
    return GetInputKey(key).IsUp(CurrentFrame());
}

bool CInputController::IsInputKeyPressed(EInputKey key)
{
    return GetInputKey(key).IsPressed(CurrentFrame());
}

bool CInputController::WentDownThisFrame(EInputKey key)
{
    return GetInputKey(key).WentDownIn(CurrentFrame());
}

// With two or more touches the first touch is the pointer; otherwise the mouse position is used.
glm::vec2 CInputController::PointerPosition() const
{
    if (source == nullptr)
        return glm::vec2(0.0f);
    const Platform::CInputFrame& frame = source->Frame();
    return frame.TouchCount() < 2 ? frame.MousePosition() : frame.GetTouch(0).Position;
}

// A pointer at (540, 960) on a 1080 by 1920 screen gives (0.5, 0.5). An empty screen size gives
// zero instead of a division by zero.
glm::vec2 CInputController::PointerPositionNormalized() const
{
    const Platform::SWindowSize size = ScreenSize();
    if (size.Width <= 0 || size.Height <= 0)
        return glm::vec2(0.0f);
    return PointerPosition() / glm::vec2(static_cast<float>(size.Width), static_cast<float>(size.Height));
}

int CInputController::TouchCount() const
{
    return source == nullptr ? 0 : source->Frame().TouchCount();
}

Platform::SWindowSize CInputController::ScreenSize() const
{
    return source == nullptr ? Platform::SWindowSize{} : source->ScreenSize();
}

bool CInputController::IsPointerCollision(const Platform::SScreenRect& rect) const
{
    return IsPointCollision(rect, PointerPosition());
}

bool CInputController::IsPointCollision(const Platform::SScreenRect& rect, const glm::vec2& point)
{
    return rect.Contains(point);
}

// The one frame number used both to stamp key changes and to query them; mixing in another counter
// would break the per-frame tests.
int64_t CInputController::CurrentFrame() const
{
    return static_cast<int64_t>(World().Clock().FrameCount());
}

// Drops the listeners of all keys, including those that other components added and did not remove.
void CInputController::OnTeardown()
{
    for (auto& [key, inputKey] : inputKeys)
        inputKey.OnPress.RemoveAllListeners();
}
}  // namespace Pexora
