/*
 * Names the outcomes of save-file work, each with a fixed 32-bit number.
 */
#pragma once

#include <cstdint>

namespace VelmoEngine
{
enum class ESaveHandlerResult : std::int32_t
{
    None = 0,  // never answered
    NoProblemDetected = 1,
    FileDoesNotExist = 2,
    FileCorrupted = 3,
    NotEnoughSpace = 4,
    UnknownProblem = 5,
};
}  // namespace VelmoEngine
