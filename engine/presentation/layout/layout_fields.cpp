/*
 * Reads typed values from one JSON object and records each key asked for. Lookups go through Take,
 * the Convert overloads check the JSON type before writing, and errors leave through Fail as a
 * CLayoutError prefixed with the context. Nested objects and list entries get readers of their
 * own, which are checked for unread keys here; for a reader made elsewhere, its owner must call
 * CheckNoUnknownFields after the last read.
 */
#include "engine/presentation/layout/layout_fields.h"

#include <cmath>

namespace VelmoEngine
{
// The JSON and the nodes are held by reference, so both must outlive the reader.
CLayoutFields::CLayoutFields(const nlohmann::json& json, std::string context, const ILayoutNodes& nodes)
    : m_json(json), m_context(std::move(context)), m_nodes(nodes)
{
    // Without this a list or a number would look like an object whose fields are all absent.
    if (!m_json.is_object())
        Fail("must be an object");
}

bool CLayoutFields::IsCheckOnly() const
{
    return !m_nodes.HasObjects();
}

const nlohmann::json* CLayoutFields::Take(std::string_view key) const
{
    // The key is marked before the lookup and even when absent, so asking for an optional field is
    // enough to make it known.
    m_read.emplace(key);
    const auto it = m_json.find(key);
    return it == m_json.end() ? nullptr : &*it;
}

void CLayoutFields::Ranged(std::string_view key, float& out, float min, float max) const
{
    // Field has already stored the value when the range is tested: with limits 0 and 1, a 1.5 is
    // in out when Fail throws. An absent field skips the test, so the caller's default is not
    // checked.
    if (Field(key, out) && !(out >= min && out <= max))
        Fail(Platform::Format("\"{0}\" must be from {1} to {2}, not {3}", key, min, max, out));
}

bool CLayoutFields::NodePath(std::string_view key, std::string& path) const
{
    if (!Field(key, path))
        return false;
    if (!m_nodes.Exists(path))
        Fail(Platform::Format("\"{0}\" names the node {1}, which the layout does not have", key, path));
    return true;
}

std::vector<std::string> CLayoutFields::NodePaths(std::string_view key) const
{
    std::vector<std::string> paths;
    const nlohmann::json* value = Take(key);
    if (value == nullptr)
        return paths;
    if (!value->is_array())
        Fail(Platform::Format("\"{0}\" must be a list of node paths", key));
    for (const nlohmann::json& entry : *value)
    {
        // Converted straight into its place in the list, so paths keep the order and the
        // duplicates of the JSON.
        std::string& path = paths.emplace_back();
        Convert(entry, path, key);
        if (!m_nodes.Exists(path))
            Fail(Platform::Format("\"{0}\" names the node {1}, which the layout does not have", key, path));
    }
    return paths;
}

Platform::CObject* CLayoutFields::Node(std::string_view key, bool required) const
{
    std::string path;
    if (!NodePath(key, path))
    {
        if (required)
            Fail(Platform::Format("the field \"{0}\" is missing", key));
        return nullptr;
    }
    // The path is known to exist here, so a null answer means there are no objects yet.
    return m_nodes.Find(path);
}

void CLayoutFields::Object(std::string_view key, const std::function<void(const CLayoutFields&)>& read) const
{
    if (const nlohmann::json* value = Take(key))
    {
        // The nested reader has its own set of read keys; this one only knows that the key itself
        // was read. A context "A" and key "rect" give "A, rect" in errors.
        const CLayoutFields fields(*value, Platform::Format("{0}, {1}", m_context, key), m_nodes);
        read(fields);
        fields.CheckNoUnknownFields();
    }
}

bool CLayoutFields::List(std::string_view key, const std::function<void(const CLayoutFields&)>& read) const
{
    const nlohmann::json* value = Take(key);
    if (value == nullptr)
        return false;
    if (!value->is_array())
        Fail(Platform::Format("\"{0}\" must be a list", key));
    for (size_t i = 0; i < value->size(); ++i)
    {
        const CLayoutFields fields((*value)[i], Platform::Format("{0}, {1}[{2}]", m_context, key, i),
                                   m_nodes);
        read(fields);
        // Must follow read, which is what fills the set of known keys; run earlier, it would
        // refuse each field present.
        fields.CheckNoUnknownFields();
    }
    return true;
}

void CLayoutFields::Fail(std::string_view what) const
{
    throw CLayoutError(m_context + ": " + std::string(what));
}

void CLayoutFields::CheckNoUnknownFields() const
{
    for (const auto& [key, value] : m_json.items())
        if (!m_read.contains(key))
            Fail(Platform::Format("unknown field \"{0}\"", key));
}

void CLayoutFields::Convert(const nlohmann::json& value, bool& out, std::string_view key) const
{
    if (!value.is_boolean())
        Fail(Platform::Format("\"{0}\" must be true or false", key));
    out = value.get<bool>();
}

void CLayoutFields::Convert(const nlohmann::json& value, int& out, std::string_view key) const
{
    // The JSON library keeps 3.0 as a floating-point value, so it is refused while 3 passes.
    if (!value.is_number_integer())
        Fail(Platform::Format("\"{0}\" must be a whole number", key));
    out = value.get<int>();
}

void CLayoutFields::Convert(const nlohmann::json& value, float& out, std::string_view key) const
{
    // Whole numbers pass too. The finite test is made after narrowing to float, so 1e39 is refused
    // although it fits a double.
    if (!value.is_number() || !std::isfinite(value.get<float>()))
        Fail(Platform::Format("\"{0}\" must be a number", key));
    out = value.get<float>();
}

void CLayoutFields::Convert(const nlohmann::json& value, std::string& out, std::string_view key) const
{
    if (!value.is_string())
        Fail(Platform::Format("\"{0}\" must be a text", key));
    out = value.get<std::string>();
}

template <int N>
void CLayoutFields::Numbers(const nlohmann::json& value, glm::vec<N, float>& out, std::string_view key) const
{
    // The exact length is checked first, so the loop cannot index past the list.
    if (!value.is_array() || value.size() != N)
        Fail(Platform::Format("\"{0}\" must be a list of {1} numbers", key, N));
    for (int i = 0; i < N; ++i)
        Convert(value[static_cast<size_t>(i)], out[i], key);
}

void CLayoutFields::Convert(const nlohmann::json& value, glm::vec2& out, std::string_view key) const
{
    Numbers<2>(value, out, key);
}

void CLayoutFields::Convert(const nlohmann::json& value, glm::vec3& out, std::string_view key) const
{
    Numbers<3>(value, out, key);
}

void CLayoutFields::Convert(const nlohmann::json& value, glm::vec4& out, std::string_view key) const
{
    Numbers<4>(value, out, key);
}
}  // namespace VelmoEngine
