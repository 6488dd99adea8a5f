/*
 * Pairs a currency with an amount, once as a comparable, hashable value and once as plain data.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "game/model/config/config_ids.h"
#include "platform/core/format.h"

namespace Pexora
{
// An amount of one currency.
struct SCurrency
{
    ECurrency Id = ECurrency::None;
    int Value = 0;

    bool operator==(const SCurrency&) const = default;
    std::string ToString() const { return Platform::Format("{0} {1}", EnumName(Id), Value); }
};

// The stored and designer form of SCurrency.
struct SCurrencySerialized
{
    ECurrency Id = ECurrency::None;
    int Value = 0;
};
}  // namespace Pexora

// Hashes the same two fields that operator== compares, so equal amounts hash alike.
template <>
struct std::hash<Pexora::SCurrency>
{
    size_t operator()(const Pexora::SCurrency& currency) const noexcept
    {
        // Id 2 with value 10 gives 794 ^ 10 = 784.
        return static_cast<size_t>(currency.Value ^ (Pexora::ToInt(currency.Id) * 397));
    }
};
