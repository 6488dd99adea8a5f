#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class CObject;
class CWorld;

// A loaded scene: a name and its root objects in creation order.
class CScene
{
public:
    explicit CScene(std::string name) : m_name(std::move(name)) {}
    const std::string& Name() const { return m_name; }
    const std::vector<CObject*>& RootObjects() const { return m_roots; }
    bool IsLoaded() const { return m_loaded; }

private:
    friend class CWorld;
    std::string m_name;
    std::vector<CObject*> m_roots;
    bool m_loaded = true;
};

// Scene contents are built by code registered under the scene's name.
class CSceneRegistry
{
public:
    using Builder = std::function<void(CWorld&, CScene&)>;
    static void Register(const std::string& name, Builder builder);
    static void Unregister(const std::string& name);
    static const Builder* Find(const std::string& name);
};

// Progress of an asynchronous scene load; done once the scene is built.
class CAsyncOperation
{
public:
    bool IsDone() const { return m_done; }
    float Progress() const { return m_done ? 1.0f : 0.0f; }
    bool Succeeded() const { return m_scene != nullptr; }
    CScene* Scene() const { return m_scene; }

private:
    friend class CWorld;
    bool m_done = false;
    CScene* m_scene = nullptr;
};
}  // namespace Platform
