/*
 * Turns JSON objects into typed config structs and stops at the first mistake by throwing
 * CConfigDataError. Field looks up a key, notes that it was asked for, and passes the value to
 * Convert, which picks the conversion from the C++ type of the target. Lists and nested structs
 * recurse: a list converts each element, and a struct gets a child reader and its own ReadFields
 * overload. Bounds are checked by separate calls after the read, and CheckNoUnknownFields comes
 * last, when the set of requested keys is complete.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "game/model/config/enum_table.h"
#include "platform/core/format.h"
#include "platform/core/type_name.h"

namespace Pexora
{
// Broken designer data; the text names the file and the record.
class CConfigDataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class EField : int32_t
{
    // Field tests only for Required, so this behaves like Optional.
    None = 0,
    Optional = 1,  // a missing field keeps the record's default
    Required = 2,
};

// Reads the fields of one designer object. Every error names the object's place ("Configs/Units.json:
// record Melee_03, statistics[0]"), and a field that no reader asked for is an error too, so a typo in
// a field name cannot pass as a default.
class CConfigReader
{
public:
    CConfigReader(const nlohmann::json& json, std::string context);

    const std::string& Context() const { return m_context; }

    template <typename T>
    void Field(std::string_view key, T& out, EField rule = EField::Optional) const
    {
        // CheckNoUnknownFields compares against this set, so a key read in some way other than
        // Field would be reported as unknown.
        m_read.emplace(key);
        const auto it = m_json.find(key);
        if (it == m_json.end())
        {
            if (rule == EField::Required)
                Fail(Platform::Format("the field \"{0}\" is missing", key));
            return;
        }
        // A key that is present with the value null does not count as missing; it arrives here and
        // fails the type check.
        Convert(*it, out, std::string(key));
    }

    // A field that the game divides by.
    void DivisorField(std::string_view key, int& out) const;

    // Bounds of a value already read; the message names the field (or list entry) and the value.
    template <typename T>
    void AtLeast(std::string_view where, T value, T minimum) const
    {
        if (value < minimum)
            Fail(Platform::Format("\"{0}\" must be at least {1}, not {2}", where, minimum, value));
    }
    template <typename T>
    void AboveZero(std::string_view where, T value) const
    {
        // Written as a negated comparison so that a NaN fails as well.
        if (!(value > T{}))
            Fail(Platform::Format("\"{0}\" must be above 0, not {1}", where, value));
    }

    // Being noreturn, it lets the code after a failed check rely on the checked condition, and
    // lets ConvertEnum end without a return.
    [[noreturn]] void Fail(std::string_view what) const;
    void CheckNoUnknownFields() const;

private:
    template <typename T>
    struct IsVector : std::false_type
    {
    };
    template <typename T, typename A>
    struct IsVector<std::vector<T, A>> : std::true_type
    {
    };

    template <typename T>
    void Convert(const nlohmann::json& value, T& out, const std::string& where) const
    {
        // Has to come before the integral branch, because bool is an integral type too and would
        // then demand a number.
        if constexpr (std::is_same_v<T, bool>)
        {
            if (!value.is_boolean())
                Fail(Platform::Format("\"{0}\" must be true or false", where));
            out = value.get<bool>();
        }
        else if constexpr (std::is_integral_v<T>)
        {
            // A value such as 5.0 is refused, since the JSON library stores it as floating point.
            if (!value.is_number_integer())
                Fail(Platform::Format("\"{0}\" must be a whole number", where));
            out = value.get<T>();
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            if (!value.is_number())
                Fail(Platform::Format("\"{0}\" must be a number", where));
            out = value.get<T>();
        }
        else if constexpr (std::is_same_v<T, std::string>)
        {
            if (!value.is_string())
                Fail(Platform::Format("\"{0}\" must be a text", where));
            out = value.get<std::string>();
        }
        else if constexpr (std::is_enum_v<T>)
            out = ConvertEnum<T>(value, where);
        else if constexpr (IsVector<T>::value)
        {
            if (!value.is_array())
                Fail(Platform::Format("\"{0}\" must be a list", where));
            // A list in the file replaces the default list instead of extending it.
            out.clear();
            for (size_t i = 0; i < value.size(); ++i)
            {
                // Starts fresh for each element, so optional fields left out fall back to the
                // type's defaults and not to the previous element's values.
                typename T::value_type element{};
                Convert(value[i], element, Platform::Format("{0}[{1}]", where, i));
                out.push_back(std::move(element));
            }
        }
        else if constexpr (std::is_same_v<T, glm::vec4>)
        {
            if (!value.is_array() || value.size() != 4)
                Fail(Platform::Format("\"{0}\" must be a colour of 4 numbers (r, g, b, a)", where));
            for (int i = 0; i < 4; ++i)
                Convert(value[i], out[i], Platform::Format("{0}[{1}]", where, i));
        }
        else
        {
            if (!value.is_object())
                Fail(Platform::Format("\"{0}\" must be an object", where));
            const CConfigReader child(value, m_context + ", " + where);
            // The overload is found through the namespace of CConfigReader, so it must be declared
            // in Pexora even for an engine type such as RangedFloat.
            ReadFields(child, out);
            child.CheckNoUnknownFields();
        }
    }

    // Designers write a member's name; a number is taken when it is a member's value.
    template <typename E>
    E ConvertEnum(const nlohmann::json& value, const std::string& where) const
    {
        const std::string& type = Platform::ShortTypeName<E>();
        if (value.is_string())
        {
            if (const auto parsed = TryParseEnum<E>(value.get<std::string>()))
                return *parsed;
            Fail(Platform::Format("unknown {0} \"{1}\" in \"{2}\"", type, value.get<std::string>(), where));
        }
        if (value.is_number_integer())
        {
            const E parsed = static_cast<E>(value.get<std::underlying_type_t<E>>());
            if (IsEnumMember(parsed))
                return parsed;
            Fail(Platform::Format("unknown {0} {1} in \"{2}\"", type, value.dump(), where));
        }
        Fail(Platform::Format("\"{0}\" must name a {1}", where, type));
    }

    // Only a reference: the JSON value must outlive the reader.
    const nlohmann::json& m_json;
    std::string m_context;
    // Mutable because the const Field records each key here.
    mutable std::set<std::string, std::less<>> m_read;
};
}  // namespace Pexora
