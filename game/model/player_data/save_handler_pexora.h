#pragma once

#include <cstdint>

#include "engine/foundation/save/save_handler.h"

namespace Pexora
{
// The game's save handler: its files carry the format version of the player record.
class CSaveHandlerPexora final : public VelmoEngine::CSaveHandler
{
public:
    static constexpr std::int32_t kPlayerRecordVersion = 6;

    std::int32_t GetVersion() const override { return kPlayerRecordVersion; }
};
}  // namespace Pexora
