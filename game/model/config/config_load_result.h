#pragma once

#include <string>

#include "game/model/config/enum_table.h"

namespace Pexora
{
#define PEXORA_ECONFIGLOADRESULT(X) X(None, 0) X(Ok, 1) X(MissingFile, 2) X(InvalidData, 3)
PEXORA_ENUM(EConfigLoadResult, int32_t, PEXORA_ECONFIGLOADRESULT)

// The outcome of loading the designer data; start-up stops on anything but Ok and shows Message.
struct SConfigLoadResult
{
    EConfigLoadResult Result = EConfigLoadResult::None;
    std::string Message;

    bool IsOk() const { return Result == EConfigLoadResult::Ok; }
};
}  // namespace Pexora
