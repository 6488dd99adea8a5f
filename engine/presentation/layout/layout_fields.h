#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/presentation/layout/layout_error.h"
#include "platform/core/format.h"
#include "platform/core/type_name.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
// Finds the objects a layout's nodes became, by node path ("World/Panel/Play"). While a layout is
// only checked there are no objects (HasObjects is false): Exists still says whether a node is there.
class ILayoutNodes
{
public:
    virtual ~ILayoutNodes() = default;
    virtual bool HasObjects() const = 0;
    virtual bool Exists(std::string_view path) const = 0;
    virtual Platform::CObject* Find(std::string_view path) const = 0;
    // A game component made for the node but not attached yet, so components can name each other.
    virtual Platform::CComponent* FindPending(
        std::string_view path, const std::function<bool(Platform::CComponent&)>& match) const = 0;
};

// Reads the fields of one JSON object of a layout (a node's rect, one component). Every error names
// the place, and a field that nobody read is an error too, so a misspelt field cannot pass as a default.
class CLayoutFields
{
public:
    CLayoutFields(const nlohmann::json& json, std::string context, const ILayoutNodes& nodes);

    const std::string& Context() const { return m_context; }
    // True while the layout is only checked: no object is made and Node answers null.
    bool IsCheckOnly() const;

    // Reads the field into out when present; absent fields keep out as it is.
    template <typename T>
    bool Field(std::string_view key, T& out) const
    {
        const nlohmann::json* value = Take(key);
        if (value == nullptr)
            return false;
        Convert(*value, out, key);
        return true;
    }
    template <typename T>
    void Required(std::string_view key, T& out) const
    {
        if (!Field(key, out))
            Fail(Platform::Format("the field \"{0}\" is missing", key));
    }
    // A number within [min, max].
    void Ranged(std::string_view key, float& out, float min, float max) const;
    // A name from the table.
    template <typename E>
    bool Enum(std::string_view key, E& out, std::initializer_list<std::pair<const char*, E>> names) const
    {
        std::string name;
        if (!Field(key, name))
            return false;
        for (const auto& [text, value] : names)
            if (name == text)
            {
                out = value;
                return true;
            }
        std::string known;
        for (const auto& entry : names)
            known += (known.empty() ? "" : ", ") + std::string(entry.first);
        Fail(Platform::Format("\"{0}\" is \"{1}\", not one of {2}", key, name, known));
    }
    // The object of the node the field names by path; null while only checked. A missing node is an error.
    Platform::CObject* Node(std::string_view key, bool required = false) const;
    // A component of type T on the node the field names; while only checked the node must exist.
    template <typename T>
    void Component(std::string_view key, T*& out) const
    {
        std::string path;
        if (!NodePath(key, path) || IsCheckOnly())
            return;
        out = Resolve<T>(key, path);
    }
    // Components of type T on the nodes the field lists by path, in its order; while only checked the
    // nodes must exist. Answers how many paths the field lists (0 when absent).
    template <typename T>
    size_t Components(std::string_view key, std::vector<T*>& out) const
    {
        const std::vector<std::string> paths = NodePaths(key);
        if (!IsCheckOnly())
            for (const std::string& path : paths)
                out.push_back(Resolve<T>(key, path));
        return paths.size();
    }
    // The field as it is written, marked as read; null when absent.
    const nlohmann::json* Raw(std::string_view key) const { return Take(key); }
    // A nested object read by its own fields reader.
    void Object(std::string_view key, const std::function<void(const CLayoutFields&)>& read) const;
    // Each object of a list, read by its own fields reader; false when the field is absent.
    bool List(std::string_view key, const std::function<void(const CLayoutFields&)>& read) const;

    [[noreturn]] void Fail(std::string_view what) const;
    void CheckNoUnknownFields() const;

private:
    const nlohmann::json* Take(std::string_view key) const;
    bool NodePath(std::string_view key, std::string& path) const;
    std::vector<std::string> NodePaths(std::string_view key) const;
    template <typename T>
    T* Resolve(std::string_view key, const std::string& path) const
    {
        Platform::CObject* object = m_nodes.Find(path);
        T* found = object->GetComponent<T>();
        if (found == nullptr)
            if (Platform::CComponent* pending = m_nodes.FindPending(
                    path, [](Platform::CComponent& c) { return dynamic_cast<T*>(&c) != nullptr; }))
                found = static_cast<T*>(pending);
        if (found == nullptr)
            Fail(Platform::Format("\"{0}\": the node {1} has no {2}", key, path,
                                  Platform::ShortTypeName<T>()));
        return found;
    }
    void Convert(const nlohmann::json& value, bool& out, std::string_view key) const;
    void Convert(const nlohmann::json& value, int& out, std::string_view key) const;
    void Convert(const nlohmann::json& value, float& out, std::string_view key) const;
    void Convert(const nlohmann::json& value, std::string& out, std::string_view key) const;
    void Convert(const nlohmann::json& value, glm::vec2& out, std::string_view key) const;
    void Convert(const nlohmann::json& value, glm::vec3& out, std::string_view key) const;
    void Convert(const nlohmann::json& value, glm::vec4& out, std::string_view key) const;
    template <int N>
    void Numbers(const nlohmann::json& value, glm::vec<N, float>& out, std::string_view key) const;

    const nlohmann::json& m_json;
    std::string m_context;
    const ILayoutNodes& m_nodes;
    mutable std::set<std::string, std::less<>> m_read;
};
}  // namespace VelmoEngine
