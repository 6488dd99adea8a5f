#pragma once

#include <functional>
#include <string_view>

#include "engine/foundation/core/call_hook.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
// What the ads manager asks of parts that the roots own. The roots set them as those parts come up;
// a hook left empty does nothing (VelmoEngine::CallHook).
struct SAdsManagerHooks
{
    // The remote value's IntValue. Unset, every switch reads 0, the built-in default of each ad switch.
    std::function<int(ERemoteConfigKey key)> RemoteValue;
    // Shows the refusal tooltip with the localised text of the key.
    std::function<void(std::string_view key)> ShowTooltip;
    std::function<void(EDailyChallenge challenge, int amount)> AddChallengeProgress;
};
}  // namespace Pexora
