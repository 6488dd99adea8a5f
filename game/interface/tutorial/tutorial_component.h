#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/foundation/events/event.h"
#include "game/interface/menu_id.h"
#include "game/model/config/config_field_enums.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CComponent;
class CObject;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CArena;
class CArenaGridElement;
class CMenuArena;
class CTutorialController;
struct STutorialContext;

// One running tutorial step. Every Process() starts clean (listeners removed, hands returned), so a
// step may run it again whenever what it waits for happens.
class CTutorialComponent
{
public:
    explicit CTutorialComponent(ETutorialState next) : nextState(next) {}
    virtual ~CTutorialComponent() = default;
    CTutorialComponent(const CTutorialComponent&) = delete;
    CTutorialComponent& operator=(const CTutorialComponent&) = delete;

    virtual void Init(CTutorialController& owner) { controller = &owner; }
    // Every frame while the step runs.
    virtual void UpdateComponent() {}
    virtual void Process() { Release(); }
    // Removes every listener the step added and returns all hands.
    virtual void Release();

    Platform::CObject* PressTarget() const { return pressTarget; }
    Platform::CObject* DragSource() const { return dragSource; }

protected:
    // Enters the next state; the step is gone when it returns.
    void ChangeState();
    CTutorialController& Controller() const { return *controller; }
    const STutorialContext& Context() const;
    // The arena menu while it is open or opening, else null.
    CMenuArena* ActiveArenaMenu() const;
    // The arena of the registered arena controller, null before it is registered.
    CArena* Arena() const;
    bool IsBattleActive() const;

    // Shows no highlight and runs Process() again when a menu of the id starts opening.
    void WaitForMenuOpening(EMenuId id);
    // Frames the highlighted element, the hand bobbing over the one to press.
    void PointAt(Platform::CRectTransform& highlighted, glm::vec2 offset, Platform::CRectTransform& pressed);
    // Frames the view, the hand swiping from one board cell to another; the player drags between them.
    void SwipeBetween(Platform::CRectTransform& view, glm::vec2 offset, CArenaGridElement& from,
                      CArenaGridElement& to);
    // Logs the error and lifts the highlight, so nothing stays blocked while the step cannot go on; it
    // tries again when a menu of retryOn starts opening.
    void Fail(std::string_view message, std::optional<EMenuId> retryOn);

    // Subscribes for the step's life; an owner that is gone by then is not asked to remove it.
    template <typename... Args, typename F>
    void Listen(VelmoEngine::CEvent<Args...>& event, F&& callback, Platform::CComponent* owner = nullptr)
    {
        using Action = VelmoEngine::CAction<Args...>;
        event.AddListener(Action::Keyed(this, std::forward<F>(callback)));
        removers.push_back(
            [this, &event, alive = Platform::CHandle<Platform::CComponent>(owner),
             hasOwner = owner != nullptr]
            {
                if (!hasOwner || alive.Get() != nullptr)
                    event.RemoveListener(Action::Key(this));
            });
    }

private:
    CTutorialController* controller = nullptr;
    ETutorialState nextState;
    Platform::CObject* pressTarget = nullptr;
    Platform::CObject* dragSource = nullptr;
    std::vector<std::function<void()>> removers;
};
}  // namespace Pexora
