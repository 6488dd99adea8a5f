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
    FileUnreadable = 6,  // the file is there but the system refuses it, or it is not a regular file
};
}  // namespace VelmoEngine
