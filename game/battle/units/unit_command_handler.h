#pragma once

#include <array>
#include <vector>

#include "engine/foundation/events/event.h"
#include "game/battle/units/unit_command.h"

namespace Pexora
{
// Dispatches a unit's commands: Add raises OnUnitCommand with the command active, and the command's
// completion raises it again. Listeners are the unit (registered last, so called first) and its
// material. A command is in the active lists only while it is being dispatched.
class CUnitCommandHandler
{
public:
    static constexpr size_t kCommandsPerType = 5;

    CUnitCommandHandler();

    VelmoEngine::CEvent<CUnitCommand*> OnUnitCommand;

    void Add(CUnitCommand& command);
    void Remove(CUnitCommand& command);
    // Removes every listener.
    void Dispose() { OnUnitCommand.RemoveAllListeners(); }

    // The commands of that type being dispatched now.
    const std::vector<CUnitCommand*>& ActiveCommands(EUnitCommandType type) const;

private:
    static constexpr size_t kTypeCount = EnumEntries<EUnitCommandType>().size();
    static_assert(ToInt(EUnitCommandType::TakeDamage) + 1 == kTypeCount, "types index the lists");

    // Indexed by the type's value; every list is made up front, so dispatching never allocates.
    std::array<std::vector<CUnitCommand*>, kTypeCount> activeCommandsDb;
};
}  // namespace Pexora
