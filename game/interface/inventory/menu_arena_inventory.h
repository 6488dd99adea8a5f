#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "game/battle/board/arena_inventory.h"
#include "game/interface/widgets/unit_badge_data.h"
#include "game/model/config/enum_table.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/tween/tween_handle.h"

namespace Platform
{
class CCanvasGroup;
class CRectTransform;
}  // namespace Platform

namespace VelmoEngine
{
class CMenuBase;
}

namespace Pexora
{
class CCameraController;
class CInputController;
class CMenuArenaInventoryCore;
class CMenuManager;
class CPlayerDataManager;
class IMenuArenaInventoryComponent;

#define PEXORA_EINVENTORYSTATE(X) X(None, 0) X(Open, 1) X(Close, 2)
PEXORA_ENUM(EInventoryState, int32_t, PEXORA_EINVENTORYSTATE)

// What the drawer works with, handed over by the game controller.
struct SArenaInventoryContext
{
    CPlayerDataManager* PlayerData = nullptr;
    CInputController* Input = nullptr;
    CCameraController* Camera = nullptr;
    CMenuManager* Menus = nullptr;
    SUnitBadgeData Badges;
    // A unit stored in a slot by a drop ("Inventory" analytics); empty does nothing.
    std::function<void(EUnit unit)> OnUnitStored;
};

// The arena's inventory drawer at the bottom of the screen, from level 7 on: rows of five slots for
// the units that are not on the board. It stands with the arena menu (shown closed each time that menu
// opens), slides open with the camera's inventory view when its header is tapped or a unit is dragged
// over it, and shuts when the arena is tapped outside it or any other menu opens.
class CMenuArenaInventory final : public Platform::CComponent, public IArenaInventory
{
public:
    static constexpr int kOpenLevel = 7;
    static constexpr float kSlideSeconds = 0.3f;
    // Open heights closer than this (squared, canvas units) count as unchanged.
    static constexpr float kHeightEpsilonSquared = 0.00001f;

    // Designer data, bound from the layout: the drawer's fade for showing and hiding it.
    Platform::CCanvasGroup* canvasGroup = nullptr;

    void Init(const SArenaInventoryContext& context);
    const SArenaInventoryContext& Context() const { return context; }

    bool IsAvailable() const { return isAvailable; }
    EInventoryState State() const { return activeState; }
    bool IsSliding() const { return stateTween.IsActive(); }
    CMenuArenaInventoryCore* Core() const { return core; }

    // The header's toggle.
    void TryMoveInventory();
    // The open position lies this far above the closed one. [Units: canvas units]
    void UpdateHeight(float delta);

    EUnit TryRemoveUnit(Vector2Int& slot) override;
    bool TryAddUnit(const CUnitBase& unit) override;
    void TryCloseInventory() override;
    void UpdateInventory(const CUnitBase* unit) override;

protected:
    void OnTeardown() override;

private:
    void InitData();
    void Release();
    void OnMenuOpen(VelmoEngine::CMenuBase& menu);
    void OnMenuClosed(VelmoEngine::CMenuBase& menu);
    void OnLevelChanged(int level);
    void ChangeState(EInventoryState state);
    void MoveInventory(EInventoryState state);
    void RefreshVisibility();
    // Unlocked and standing with the open arena menu.
    bool IsInteractive() const { return isAvailable && Enabled(); }

    SArenaInventoryContext context;
    Platform::CHandle<CMenuManager> menus;
    Platform::CRectTransform* rectTransform = nullptr;
    CMenuArenaInventoryCore* core = nullptr;
    std::vector<IMenuArenaInventoryComponent*> components;
    glm::vec2 positionClosed{0.0f};
    glm::vec2 positionOpened{0.0f};
    EInventoryState activeState = EInventoryState::Close;
    bool isAvailable = false;
    bool listeningToLevel = false;
    Platform::CTweenHandle stateTween;
};
}  // namespace Pexora
