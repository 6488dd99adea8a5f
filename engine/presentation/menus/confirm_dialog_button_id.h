#pragma once

#include <cstdint>

namespace VelmoEngine
{
enum class EConfirmDialogButtonId : uint8_t
{
    None = 0,
    Positive = 1,
    Negative = 2,
    Confirm = 3,
};
}  // namespace VelmoEngine
