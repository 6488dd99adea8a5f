/*
 * Files each added command under its type and notifies listeners on both adding and removal.
 */
#include "game/battle/units/unit_command_handler.h"

#include <algorithm>

namespace Pexora
{
CUnitCommandHandler::CUnitCommandHandler()
{
    for (auto& commands : activeCommandsDb)
        commands.reserve(kCommandsPerType);
}

void CUnitCommandHandler::Add(CUnitCommand& command)
{
    command.SetStatus(EUnitCommandState::Active);
    // Listed before the event, because the unit completes the command inside Invoke and Remove
    // must find it here.
    activeCommandsDb[static_cast<size_t>(command.Type())].push_back(&command);
    OnUnitCommand.Invoke(&command);
}

void CUnitCommandHandler::Remove(CUnitCommand& command)
{
    auto& commands = activeCommandsDb[static_cast<size_t>(command.Type())];
    const auto it = std::find(commands.begin(), commands.end(), &command);
    if (it != commands.end())
        commands.erase(it);
    // Raised even when the command was not listed; its status tells listeners this is the end.
    OnUnitCommand.Invoke(&command);
}

const std::vector<CUnitCommand*>& CUnitCommandHandler::ActiveCommands(EUnitCommandType type) const
{
    return activeCommandsDb[static_cast<size_t>(type)];
}
}  // namespace Pexora
