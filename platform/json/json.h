#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform
{
// JSON text for plain records.
//
// A record opts in with one line after its declaration, in the same namespace:
//     PEXORA_JSON_RECORD(SCurrencySerialized, Id, Value)
// The fields are written under their own names in the order listed (list them in declaration
// order); enumerations go as their integer values, nested records and std::vector as objects and
// arrays. Reading is lenient: a field missing from the text keeps the value it had, a key the
// record does not know is ignored, and an array replaces the whole vector. A present field of the
// wrong type fails the whole read. Records with a special form (e.g. a grid coordinate as {"x","y"})
// write their own to_json / from_json over CJson::Value instead.
class CJson
{
public:
    using Value = nlohmann::ordered_json;

    // The record as compact JSON text; null (with the reason in error) when a text field is not UTF-8.
    template <typename T>
    static std::optional<std::string> Write(const T& record, std::string& error);

    // A new default record filled from the text; null (with the reason in error) on bad text.
    template <typename T>
    static std::optional<T> Read(std::string_view text, std::string& error);

    // Updates only the fields present in the text. On failure the record is left as it was.
    template <typename T>
    static bool Fill(std::string_view text, T& record, std::string& error);

    // Used by PEXORA_JSON_RECORD.
    template <typename T>
    static void FillField(const Value& json, const char* key, T& field)
    {
        const auto found = json.find(key);
        if (found != json.end())
            found->get_to(field);
    }
    // Throws (caught by Read and Fill) when a record's JSON is not an object.
    static void RequireObject(const Value& json);

private:
    static std::optional<Value> Parse(std::string_view text, std::string& error);
};

template <typename T>
std::optional<std::string> CJson::Write(const T& record, std::string& error)
{
    try
    {
        const Value json = record;
        return json.dump();
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
        return std::nullopt;
    }
}

template <typename T>
std::optional<T> CJson::Read(std::string_view text, std::string& error)
{
    T record{};
    if (!Fill(text, record, error))
        return std::nullopt;
    return record;
}

template <typename T>
bool CJson::Fill(std::string_view text, T& record, std::string& error)
{
    const std::optional<Value> json = Parse(text, error);
    if (!json)
        return false;
    try
    {
        T filled = record;
        json->get_to(filled);
        record = std::move(filled);
        return true;
    }
    catch (const std::exception& exception)
    {
        error = exception.what();
        return false;
    }
}
}  // namespace Platform

#define PEXORA_JSON_WRITE_FIELD(field) json[#field] = record.field;
#define PEXORA_JSON_FILL_FIELD(field) ::Platform::CJson::FillField(json, #field, record.field);

#define PEXORA_JSON_RECORD(Type, ...)                                                   \
    inline void to_json(::Platform::CJson::Value& json, const Type& record)             \
    {                                                                                   \
        json = ::Platform::CJson::Value::object();                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PEXORA_JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                   \
    inline void from_json(const ::Platform::CJson::Value& json, Type& record)           \
    {                                                                                   \
        ::Platform::CJson::RequireObject(json);                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PEXORA_JSON_FILL_FIELD, __VA_ARGS__))  \
    }
