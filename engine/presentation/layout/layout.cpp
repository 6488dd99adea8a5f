/*
 * Checks a JSON layout and builds objects from it with one and the same walk. Parse runs the walk
 * without a root, so the rules are tested before any object is made; Build runs it again over the
 * stored JSON with a real root. The walk goes in phases over a flat list of nodes: index them,
 * read engine components and make game ones, bind the game ones, attach them, then apply the
 * active flags. Each phase relies on the one before it being complete for the whole tree, since
 * components may refer to other nodes by path.
 */
#include "engine/presentation/layout/layout.h"

#include <map>
#include <set>
#include <vector>

#include "engine/presentation/layout/interface_layer.h"
#include "engine/presentation/layout/layout_builtins.h"
#include "engine/presentation/layout/layout_component_registry.h"
#include "engine/presentation/layout/layout_error.h"
#include "engine/presentation/layout/layout_fields.h"
#include "platform/object/world.h"
#include "platform/ui/rect_transform.h"

namespace VelmoEngine
{
// Walks a layout's nodes once to check them, or to build them into objects.
class CLayout::CWalk final : public ILayoutNodes
{
public:
    CWalk(const CLayout& layout, Platform::CObject* root) : m_layout(layout), m_root(root) {}

    void Run()
    {
        const CLayoutFields file(m_layout.m_json, m_layout.m_file, *this);
        const nlohmann::json* root = file.Raw("root");
        if (root == nullptr)
            file.Fail("the field \"root\" is missing");
        file.CheckNoUnknownFields();
        Index(*root, "");
        // Starts after the whole tree is indexed, so a component can name a node that comes later
        // in the file.
        for (SNode& node : m_nodes)
            Components(node);
        for (SNode& node : m_nodes)
            BindGameComponents(node);
        // The checking walk ends here. Game components were made and bound in it too, and are
        // dropped with the walk, so a Bind function must cope with nodes that have no objects.
        if (m_root == nullptr)
            return;
        for (SNode& node : m_nodes)
            for (SPending& pending : node.Pending)
                node.Object->AddComponent(std::move(pending.Component));
        // Index 0 is the root and is left for last: the flags below it are settled while it is
        // still inactive, so the tree comes alive in one step.
        for (size_t i = 1; i < m_nodes.size(); ++i)
            m_nodes[i].Object->SetActive(m_nodes[i].Active);
        m_root->SetActive(m_nodes.front().Active);
    }

    bool HasObjects() const override { return m_root != nullptr; }
    bool Exists(std::string_view path) const override { return m_byPath.find(path) != m_byPath.end(); }
    // Null means either an unknown path or a checking walk; Exists tells the two apart.
    Platform::CObject* Find(std::string_view path) const override
    {
        const auto it = m_byPath.find(path);
        return it == m_byPath.end() ? nullptr : m_nodes[it->second].Object;
    }
    Platform::CComponent* FindPending(std::string_view path,
                                      const std::function<bool(Platform::CComponent&)>& match) const override
    {
        const auto it = m_byPath.find(path);
        if (it != m_byPath.end())
            for (const SPending& pending : m_nodes[it->second].Pending)
                if (pending.Component != nullptr && match(*pending.Component))
                    return pending.Component.get();
        return nullptr;
    }

private:
    // A game component between being made and being attached. Json points into the layout's own
    // document, which outlives the walk.
    struct SPending
    {
        std::unique_ptr<Platform::CComponent> Component;
        const CLayoutComponentRegistry::SEntry* Entry = nullptr;
        const nlohmann::json* Json = nullptr;
        std::string Type;
    };
    struct SNode
    {
        const nlohmann::json* Components = nullptr;
        std::string Path;
        Platform::CObject* Object = nullptr;
        bool Active = true;
        std::vector<SPending> Pending;
    };

    std::string Context(const std::string& path) const { return m_layout.m_file + ": node " + path; }

    // Reads a node and its children depth-first; with a root, makes their objects and rects.
    void Index(const nlohmann::json& json, const std::string& parentPath, Platform::CObject* parent = nullptr)
    {
        // The name is not known yet, so errors up to that point are placed by the parent, as in
        // "World/?".
        const CLayoutFields probe(json, Context(parentPath.empty() ? "(root)" : parentPath + "/?"), *this);
        std::string name;
        probe.Required("name", name);
        // The slash separates the parts of a path, so a name holding one could be taken for two
        // nodes.
        if (name.empty() || name.find('/') != std::string::npos)
            probe.Fail(Platform::Format("the name \"{0}\" must be non-empty and without \"/\"", name));
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        if (Exists(path))
            CLayoutFields(json, Context(parentPath), *this)
                .Fail(Platform::Format("two children are named \"{0}\"", name));
        const CLayoutFields fields(json, Context(path), *this);
        // Read a second time so that this reader, which does the unknown-field check below, has
        // seen the field.
        fields.Field("name", name);
        const size_t index = m_nodes.size();
        m_byPath.emplace(path, index);
        // This reference is good until a child's Index call grows the vector and may move its
        // elements. The index stays valid, which is why m_byPath stores indexes.
        SNode& node = m_nodes.emplace_back();
        node.Path = path;
        fields.Field("active", node.Active);
        Platform::CObject* object = nullptr;
        if (m_root != nullptr)
        {
            // The root node takes over the caller's object, while the other nodes get new ones
            // under their parent.
            object = parent == nullptr ? m_root : &m_root->World().CreateObject(name, parent);
            object->SetLayer(kInterfaceLayer);
            if (parent == nullptr)
            {
                object->SetActive(false);
                object->SetName(name);
            }
            m_nodes[index].Object = object;
        }
        fields.Object("rect", [&](const CLayoutFields& rect) { Rect(rect, object); });
        m_nodes[index].Components = List(fields, "components");
        const nlohmann::json* children = List(fields, "children");
        fields.CheckNoUnknownFields();
        if (children != nullptr)
            for (const nlohmann::json& child : *children)
                Index(child, path, object);
    }

    // Null when the field is absent, which callers treat as an empty list; a value of another kind
    // is an error.
    static const nlohmann::json* List(const CLayoutFields& fields, const char* key)
    {
        const nlohmann::json* list = fields.Raw(key);
        if (list != nullptr && !list->is_array())
            fields.Fail(Platform::Format("\"{0}\" must be a list", key));
        return list;
    }

    static void Rect(const CLayoutFields& f, Platform::CObject* object)
    {
        glm::vec2 anchorMin{0.5f};
        glm::vec2 anchorMax{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 position{0.0f};
        // The anchors are read before the size because its default depends on them: anchorMin (0,
        // 0.5) with anchorMax (1, 0.5) stretches the width alone and gives a default size of (0,
        // 100).
        f.Field("anchorMin", anchorMin);
        f.Field("anchorMax", anchorMax);
        // Unsized, a stretched side fills its parent exactly; only a fixed side gets a default length.
        glm::vec2 size =
            glm::mix(glm::vec2(100.0f), glm::vec2(0.0f), glm::vec2(glm::notEqual(anchorMin, anchorMax)));
        f.Field("pivot", pivot);
        f.Field("position", position);
        f.Field("size", size);
        // With the minimum not below 0, the maximum not above 1 and the minimum not above the
        // maximum, both corners are bound to lie within 0 to 1.
        if (glm::any(glm::lessThan(anchorMin, glm::vec2(0.0f))) ||
            glm::any(glm::greaterThan(anchorMax, glm::vec2(1.0f))) ||
            glm::any(glm::greaterThan(anchorMin, anchorMax)))
            f.Fail("anchors must lie within 0 to 1, anchorMin not above anchorMax");
        if (object == nullptr)
            return;
        Platform::CRectTransform& rect = Platform::CRectTransform::Of(*object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
    }

    // The engine's components are read (and added) at once; game components are only made, so
    // that every one exists before any is bound.
    void Components(SNode& node)
    {
        if (node.Components == nullptr)
            return;
        for (size_t i = 0; i < node.Components->size(); ++i)
        {
            const nlohmann::json& json = (*node.Components)[i];
            // Until the type is known, an error names the component by its place in the list,
            // counted from 1.
            const CLayoutFields probe(json, Platform::Format("{0}, component {1}", Context(node.Path), i + 1),
                                      *this);
            std::string type;
            probe.Required("type", type);
            const CLayoutFields fields(json, Platform::Format("{0}, {1}", Context(node.Path), type), *this);
            fields.Field("type", type);
            if (CLayoutBuiltins::IsBuiltin(type))
            {
                // In a checking walk the object is null, and the fields are read and checked
                // without adding a component.
                CLayoutBuiltins::Apply(type, fields, node.Object);
                fields.CheckNoUnknownFields();
            }
            else if (const CLayoutComponentRegistry::SEntry* entry = CLayoutComponentRegistry::Find(type))
                node.Pending.push_back({entry->Make(), entry, &json, type});
            else
                fields.Fail(Platform::Format("unknown component type \"{0}\"", type));
        }
    }

    void BindGameComponents(SNode& node)
    {
        for (SPending& pending : node.Pending)
        {
            const CLayoutFields fields(*pending.Json,
                                       Platform::Format("{0}, {1}", Context(node.Path), pending.Type), *this);
            fields.Field("type", pending.Type);
            pending.Entry->Bind(*pending.Component, fields);
            // Has to follow Bind, which is what reads the component's own fields.
            fields.CheckNoUnknownFields();
        }
    }

    const CLayout& m_layout;
    Platform::CObject* m_root;
    std::vector<SNode> m_nodes;
    // The transparent comparer lets a string_view be looked up without making a string.
    std::map<std::string, size_t, std::less<>> m_byPath;
};

std::shared_ptr<const CLayout> CLayout::Parse(std::string file, std::string_view text)
{
    nlohmann::json json;
    try
    {
        json = nlohmann::json::parse(text);
    }
    catch (const nlohmann::json::parse_error& e)
    {
        // Turned into the layout's own error type, so callers have one kind to catch, with the
        // file named.
        throw CLayoutError(Platform::Format("{0}: not valid JSON: {1}", file, e.what()));
    }
    // The constructor is private, which std::make_shared could not reach.
    std::shared_ptr<const CLayout> layout(new CLayout(std::move(file), std::move(json)));
    // A failed check throws from here, so a layout that breaks a rule is not handed out.
    CWalk(*layout, nullptr).Run();
    return layout;
}

// Reads the stored JSON afresh and leaves the layout unchanged, so one parsed layout can fill
// several roots.
void CLayout::Build(Platform::CObject& root) const
{
    CWalk(*this, &root).Run();
}
}  // namespace VelmoEngine
