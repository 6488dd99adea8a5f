#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "game/interface/menu_id.h"
#include "platform/routines/routine.h"

namespace VelmoEngine
{
class CMenuBase;
class CMenuManagerBase;
}  // namespace VelmoEngine

namespace Pexora
{
// The game's popups, opened one at a time and only while no popup is opening or open: the highest
// order first, in order of arrival among equal orders. A command stays queued until it is opened.
class CMenuManagerQueue
{
public:
    struct CMenuOpenCommand
    {
        int32_t Order = 0;  // higher opens first
        EMenuId MenuId = EMenuId::None;
        // Gets the menu before it starts opening; may be empty.
        std::function<void(VelmoEngine::CMenuBase*)> OnSuccess;
    };

    static constexpr size_t kInitialQueueCapacity = 2;

    explicit CMenuManagerQueue(VelmoEngine::CMenuManagerBase& menuManager);

    void Append(CMenuOpenCommand command);
    // Starts the open routine unless it runs already. Every append and every end of a menu's opening
    // or closing calls it.
    void TryProcessNextMenu();
    // Takes the next command out of the queue; none when it is empty.
    std::optional<CMenuOpenCommand> GetMenu();
    // A popup is being opened or is open, or some menu waits in the manager's queue to open.
    bool IsAnyMenuOpeningOrOpened() const;

    size_t Count() const { return queue.size(); }
    bool IsProcessing() const;

private:
    Platform::CRoutine OpenNextMenu();
    bool IsPopup(int menuId) const { return queuedMenusDb.contains(menuId); }

    VelmoEngine::CMenuManagerBase& menuManager;
    std::vector<CMenuOpenCommand> queue;
    // Every id that served as a popup in this run; never shrinks.
    std::unordered_set<int> queuedMenusDb;
    Platform::CRoutineHandle processingMenu;
};
}  // namespace Pexora
