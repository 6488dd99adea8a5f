#pragma once

#include <vector>

namespace Pexora
{
// Drops for good the triggers whose job is done.
template <typename TTrigger>
void KeepActiveTriggers(std::vector<TTrigger*>& triggers)
{
    std::erase_if(triggers, [](const TTrigger* trigger) { return trigger->DeactivateTrigger(); });
}

// Runs the triggers still active, in order.
template <typename TTrigger, typename TRun>
void RunTriggers(std::vector<TTrigger*>& triggers, TRun&& run)
{
    KeepActiveTriggers(triggers);
    for (TTrigger* trigger : triggers)
        run(*trigger);
}
}  // namespace Pexora
