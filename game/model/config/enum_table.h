#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Pexora
{
template <typename E>
struct SEnumEntry
{
    E Value;
    std::string_view Name;
};

// Member names of an enumeration, for designer data and log texts. Specialised by PEXORA_ENUM.
template <typename E>
struct CEnumTable;

// Declares `enum class Type : Underlying` and its name table from one list of X(Name, value) entries, so
// the names designers write in the data files can never drift from the code.
#define PEXORA_ENUM_MEMBER(name, value) name = (value),
#define PEXORA_ENUM_ENTRY(name, value) {name, #name},
#define PEXORA_ENUM(Type, Underlying, LIST)                                      \
    enum class Type : Underlying                                                 \
    {                                                                            \
        LIST(PEXORA_ENUM_MEMBER)                                                 \
    };                                                                           \
    template <>                                                                  \
    struct CEnumTable<Type>                                                      \
    {                                                                            \
        using enum Type;                                                         \
        static constexpr SEnumEntry<Type> Entries[] = {LIST(PEXORA_ENUM_ENTRY)}; \
    };

template <typename E>
constexpr std::span<const SEnumEntry<E>> EnumEntries()
{
    return CEnumTable<E>::Entries;
}

// The member's name, or its number when the value has no member.
template <typename E>
std::string EnumName(E value)
{
    for (const SEnumEntry<E>& entry : EnumEntries<E>())
        if (entry.Value == value)
            return std::string(entry.Name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <typename E>
std::optional<E> TryParseEnum(std::string_view name)
{
    for (const SEnumEntry<E>& entry : EnumEntries<E>())
        if (entry.Name == name)
            return entry.Value;
    return std::nullopt;
}

template <typename E>
constexpr bool IsEnumMember(E value)
{
    for (const SEnumEntry<E>& entry : EnumEntries<E>())
        if (entry.Value == value)
            return true;
    return false;
}

template <typename E>
constexpr auto ToInt(E value)
{
    return static_cast<std::underlying_type_t<E>>(value);
}
}  // namespace Pexora
