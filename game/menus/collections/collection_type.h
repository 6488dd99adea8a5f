/*
 * Tells the two collections lists apart, with None for no choice.
 */
#pragma once

#include <cstdint>

namespace Pexora
{
enum class ECollectionType : int32_t
{
    None = 0,
    Ants = 1,
    Bosses = 2,
};
}  // namespace Pexora
