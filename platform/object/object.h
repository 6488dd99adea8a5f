#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/life_token.h"
#include "platform/object/transform.h"

namespace Platform
{
class CScene;
class CWorld;

// A scene object: a name, an active flag, a layer, a transform in a hierarchy and its components.
// Objects are owned by the world and made with CWorld::CreateObject or CWorld::Instantiate.
class CObject
{
public:
    CObject(CWorld& world, std::string name);
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    ~CObject();

    CWorld& World() const { return m_world; }
    CScene* Scene() const { return m_scene; }
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    // A designer label that scene code looks objects up by; empty when untagged.
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    CTransform& Transform() { return m_transform; }
    const CTransform& Transform() const { return m_transform; }
    CObject* Parent() const { return m_parent; }
    const std::vector<CObject*>& Children() const { return m_children; }
    void SetParent(CObject* parent, bool keepWorld = true);
    // Moves the object to the end of its parent's children, so the interface draws it on top of
    // its siblings. A root object keeps its place.
    void SetAsLastSibling();
    // Depth-first search of the descendants by name ("a/b" walks a path).
    CObject* FindChild(std::string_view path) const;

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    // Calls OnActivate or OnDeactivate on the components whose state changes, at once.
    void SetActive(bool active);
    bool IsDestroyed() const { return !m_token->Alive || m_destroyPending; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<CComponent, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // A component made and set up beforehand, so that its OnCreate already sees its settings.
    template <typename T>
    T* AddComponent(std::unique_ptr<T> component)
    {
        static_assert(std::is_base_of_v<CComponent, T>);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : m_components)
            if (!c->m_destroyPending)
                if (auto* typed = dynamic_cast<T*>(c.get()))
                    return typed;
        return nullptr;
    }

    template <typename T>
    void GetComponents(std::vector<T*>& out) const
    {
        for (const auto& c : m_components)
            if (!c->m_destroyPending)
                if (auto* typed = dynamic_cast<T*>(c.get()))
                    out.push_back(typed);
    }

    // This object first, then its descendants depth-first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (CObject* child : m_children)
            if (includeInactive || child->m_activeSelf)
                if (T* found = child->GetComponentInChildren<T>(includeInactive))
                    return found;
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        GetComponents<T>(out);
        for (CObject* child : m_children)
            if (includeInactive || child->m_activeSelf)
                child->GetComponentsInChildren<T>(out, includeInactive);
    }

    template <typename T>
    T* GetComponentInParent() const
    {
        for (const CObject* o = this; o != nullptr; o = o->m_parent)
            if (T* found = o->GetComponent<T>())
                return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<CComponent>>& Components() const { return m_components; }
    const std::shared_ptr<SLifeToken>& LifeToken() const { return m_token; }

private:
    friend class CWorld;
    friend class CTransform;
    friend class CComponent;

    void Attach(std::unique_ptr<CComponent> component);
    void SetActiveInHierarchyRecursive(bool wasActive);

    CWorld& m_world;
    CScene* m_scene = nullptr;
    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    CObject* m_parent = nullptr;
    std::vector<CObject*> m_children;
    std::vector<std::unique_ptr<CComponent>> m_components;
    CTransform m_transform;
    std::shared_ptr<SLifeToken> m_token = std::make_shared<SLifeToken>();
};

template <typename T>
T* CComponent::GetComponent() const
{
    return m_object->GetComponent<T>();
}

template <typename T>
T* CComponent::GetComponentInChildren(bool includeInactive) const
{
    return m_object->GetComponentInChildren<T>(includeInactive);
}
}  // namespace Platform
