/*
 * Keeps an object's components, children and active state consistent as the hierarchy changes. An
 * object is active only if it and all its ancestors are switched on, so SetActive and SetParent
 * compare that result before and after their change. When it differs, a walk down the subtree
 * tells the world which components to activate or deactivate.
 */
#include "platform/object/object.h"

#include <algorithm>

#include "platform/object/world.h"

namespace Platform
{
CObject::CObject(CWorld& world, std::string name)
    : m_world(world), m_name(std::move(name)), m_transform(*this)
{
}

CObject::~CObject()
{
    m_token->Alive = false;
}

bool CObject::ActiveInHierarchy() const
{
    for (const CObject* o = this; o != nullptr; o = o->m_parent)
        if (!o->m_activeSelf)
            return false;
    return true;
}

// The back pointers are set before OnCreate because the callback may use them. The reference stays
// good if OnCreate adds more components: the list may reallocate, but the component itself does
// not move.
void CObject::Attach(std::unique_ptr<CComponent> component)
{
    CComponent& c = *component;
    c.m_object = this;
    c.m_world = &m_world;
    m_components.push_back(std::move(component));
    c.OnCreate();
    // Read only now, since OnCreate may have disabled or destroyed the component or switched its
    // object off.
    if (!c.m_destroyPending && c.m_enabled && ActiveInHierarchy() && !IsDestroyed())
        m_world.ComponentActivated(c);
}

void CObject::SetActive(bool active)
{
    if (m_activeSelf == active)
        return;
    const bool wasActive = ActiveInHierarchy();
    m_activeSelf = active;
    // Switching on a child of an inactive parent gives false before and after, so nothing is
    // announced until the parent is activated.
    if (wasActive != ActiveInHierarchy() && !m_destroyPending)
        SetActiveInHierarchyRecursive(wasActive);
}

// Call it after the change, with the state from before it. Children switched off themselves are
// skipped with their whole subtree, as they are inactive either way.
void CObject::SetActiveInHierarchyRecursive(bool wasActive)
{
    const bool nowActive = !wasActive;
    // Iterate by index: a callback may add components.
    for (size_t i = 0; i < m_components.size(); ++i)
    {
        CComponent& c = *m_components[i];
        if (c.m_destroyPending || !c.m_enabled)
            continue;
        if (nowActive && !c.m_active)
            m_world.ComponentActivated(c);
        else if (!nowActive && c.m_active)
            m_world.ComponentDeactivated(c);
    }
    for (size_t i = 0; i < m_children.size(); ++i)
    {
        CObject* child = m_children[i];
        if (child->m_activeSelf && !child->m_destroyPending)
            child->SetActiveInHierarchyRecursive(wasActive);
    }
}

void CObject::SetParent(CObject* parent, bool keepWorld)
{
    if (parent == m_parent || parent == this)
        return;
    // If A is the parent of B, A.SetParent(B) climbs from B to A and returns before anything has
    // changed.
    for (const CObject* p = parent; p != nullptr; p = p->m_parent)
        if (p == this)
            return;  // would make a cycle
    // Read while the old parent is still linked; afterwards the same calls would answer relative
    // to the new one.
    const glm::vec3 position = m_transform.Position();
    const glm::quat rotation = m_transform.Rotation();
    const glm::vec3 scale = m_transform.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    if (m_parent != nullptr)
        std::erase(m_parent->m_children, this);
    else if (m_scene != nullptr)
        m_world.RemoveRoot(*this);

    m_parent = parent;
    if (parent != nullptr)
    {
        parent->m_children.push_back(this);
        if (parent->m_scene != m_scene)
            m_world.MoveToScene(*this, *parent->m_scene);
    }
    else
        m_world.AddRoot(*this, m_scene != nullptr ? *m_scene : m_world.ActiveScene());
    m_transform.Reparented();

    if (keepWorld)
    {
        m_transform.SetPosition(position);
        m_transform.SetRotation(rotation);
        // The division is per axis: a world scale of 6 under a parent scaled by 2 becomes a local
        // scale of 3.
        const glm::vec3 parentScale = parent != nullptr ? parent->m_transform.LossyScale() : glm::vec3(1.0f);
        m_transform.SetLocalScale(scale / parentScale);
    }
    if (wasActive != ActiveInHierarchy() && !m_destroyPending)
        SetActiveInHierarchyRecursive(wasActive);
}

void CObject::SetAsLastSibling()
{
    if (m_parent == nullptr)
        return;
    std::vector<CObject*>& siblings = m_parent->m_children;
    const auto self = std::find(siblings.begin(), siblings.end(), this);
    // Rotating from here by one turns [self, b, c] into [b, c, self], and the others keep their
    // order.
    std::rotate(self, self + 1, siblings.end());
}

// For "arm/hand" the head is "arm" and must be a direct child; "hand" is then looked up from there
// at any depth. If several children are named "arm", they are tried in turn until one holds the
// rest.
CObject* CObject::FindChild(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (CObject* child : m_children)
    {
        if (child->m_destroyPending)
            continue;
        if (child->m_name == head)
        {
            if (slash == std::string_view::npos)
                return child;
            if (CObject* found = child->FindChild(path.substr(slash + 1)))
                return found;
        }
    }
    // A single name is matched against all direct children first, and only then sought inside each
    // subtree, so a nearer child wins over a deeper one.
    if (slash == std::string_view::npos)
        for (CObject* child : m_children)
            if (!child->m_destroyPending)
                if (CObject* found = child->FindChild(path))
                    return found;
    return nullptr;
}
}  // namespace Platform
