/*
 * Owns the scenes and objects and drives them frame by frame. Step runs the phase handlers,
 * first-time begins, ticks, routines and late ticks in a fixed order. Destroy calls only mark and
 * queue; ApplyDestroys later runs the teardown hooks and frees the memory. Active components sit
 * in walk lists that callbacks may change during a walk, so leaving a list blanks the slot and the
 * lists are closed up once no walk is running. Scenes hold plain pointers to their root objects,
 * while m_objects holds the ownership.
 */
#include "platform/object/world.h"

#include <algorithm>
#include <cassert>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/object/templates.h"

namespace Platform
{
namespace
{
CWorld* g_current = nullptr;
// Raised before use, so the first world gets generation 1.
uint64_t g_generations = 0;
// How many components ahead of the one running a tick walk asks the memory for.
constexpr size_t kWalkLookAhead = 4;
}  // namespace

CWorld::CWorld()
{
    assert(g_current == nullptr && "one world at a time");
    g_current = this;
    m_generation = ++g_generations;
    m_scenes.push_back(std::make_unique<CScene>("Main"));
    m_activeScene = m_scenes.back().get();
}

CWorld::~CWorld()
{
    // The quit and teardown hooks have to run while the objects still exist.
    if (!m_quitting)
        Quit();
    // Done before g_current is reset, so destructors that run here can still reach the world
    // through Current.
    m_objects.clear();
    if (g_current == this)
        g_current = nullptr;
}

CWorld& CWorld::Current()
{
    assert(g_current != nullptr);
    return *g_current;
}

bool CWorld::HasCurrent()
{
    return g_current != nullptr;
}

// The clock moves first, so the whole frame sees the new time. Loads come before RunBegins, which
// lets components activated by a scene builder begin and tick in this same frame. Destroys are
// applied before the camera and render phases, so those no longer meet objects destroyed earlier
// in the frame; what their own handlers destroy stays queued after Step returns.
void CWorld::Step(double unscaledDeltaSeconds)
{
    m_clock.Advance(unscaledDeltaSeconds);
    ApplyAsyncLoads();
    RunPhase(EFramePhase::Input);
    RunBegins();
    RunTicks(false);
    m_routines.StepAll();
    RunPhase(EFramePhase::Animation);
    RunTicks(true);
    ApplyDestroys();
    RunPhase(EFramePhase::Camera);
    RunPhase(EFramePhase::Render);
}

// Walks by index and reads the size each time, because a callback may activate components and make
// the list grow. The depth count keeps slots in place meanwhile: with A, B, C in the list, B
// deactivating A blanks slot 0 and C stays at 2, where erasing would move C to slot 1 and the loop
// would pass over it.
template <typename F>
void CWorld::ForEachActiveComponent(F&& f)
{
    ++m_walkDepth;
    for (size_t i = 0; i < m_activeComponents.size(); ++i)
        if (CComponent* c = m_activeComponents[i]; c != nullptr && c->m_active)
            f(*c);
    --m_walkDepth;
    CompactWalks();
}

void CWorld::LeaveWalks(CComponent& component)
{
    // A component is in each walk at most once. Searched from the end: pooled objects that come and
    // go are mostly the ones that joined last, and the walks hold every active component.
    for (std::vector<CComponent*>* walk : {&m_activeComponents, &m_tickWalk, &m_lateTickWalk})
        if (const auto it = std::find(walk->rbegin(), walk->rend(), &component); it != walk->rend())
            *it = nullptr;
    m_walksHaveHoles = true;
    CompactWalks();
}

// With walks nested, only the outermost one to finish closes the gaps. The order of the remaining
// components is kept.
void CWorld::CompactWalks()
{
    if (m_walkDepth > 0 || !m_walksHaveHoles)
        return;
    for (std::vector<CComponent*>* walk : {&m_activeComponents, &m_tickWalk, &m_lateTickWalk})
        std::erase(*walk, nullptr);
    m_walksHaveHoles = false;
}

void CWorld::SendAppPause(bool paused)
{
    ForEachActiveComponent([paused](CComponent& c) { c.OnAppPause(paused); });
}

void CWorld::SendAppFocus(bool focused)
{
    ForEachActiveComponent([focused](CComponent& c) { c.OnAppFocus(focused); });
}

void CWorld::Quit()
{
    if (m_quitting)
        return;
    // Set before the hooks run, so a Quit called from one of them returns at once.
    m_quitting = true;
    ForEachActiveComponent([](CComponent& c) { c.OnAppQuit(); });
    // At quit parts let go of each other in no set order, so every one hears its
    // teardown before any object is freed.
    for (const auto& scene : m_scenes)
    {
        // A copy, since teardown hooks may change the scene's root list.
        const std::vector<CObject*> roots = scene->m_roots;
        for (CObject* root : roots)
            TeardownTree(*root);
    }
    // Nothing is freed until this second pass. TeardownComponentsOf then passes over the
    // components whose tokens are already dead, so they don't hear OnTeardown again from it.
    for (const auto& scene : m_scenes)
        for (CObject* root : scene->m_roots)
            Destroy(root);
    ApplyDestroys();
}

// Handlers of one phase run in the order they were added. The returned id is what
// RemovePhaseHandler takes.
int CWorld::AddPhaseHandler(EFramePhase phase, std::function<void()> handler)
{
    const int id = m_nextPhaseHandlerId++;
    m_phaseHandlers.push_back({id, phase, std::move(handler)});
    return id;
}

// Only empties the handler. RunPhase drops the entry after its loop, so a handler can remove
// itself or another without shifting the indexes in use.
void CWorld::RemovePhaseHandler(int id)
{
    for (auto& h : m_phaseHandlers)
        if (h.Id == id)
            h.Handler = nullptr;
}

void CWorld::RunPhase(EFramePhase phase)
{
    for (size_t i = 0; i < m_phaseHandlers.size(); ++i)
        if (m_phaseHandlers[i].Phase == phase && m_phaseHandlers[i].Handler)
        {
            // Runs a copy, because the handler may empty its own entry or add new ones and make
            // the vector reallocate.
            auto handler = m_phaseHandlers[i].Handler;
            handler();
        }
    std::erase_if(m_phaseHandlers, [](const SPhaseHandler& h) { return !h.Handler; });
}

// Scenes ---------------------------------------------------------------------------------------

CScene& CWorld::ActiveScene()
{
    return *m_activeScene;
}

void CWorld::SetActiveScene(CScene& scene)
{
    m_activeScene = &scene;
}

// Names may repeat, since BuildScene doesn't check for an existing one: the scene added first is
// found.
CScene* CWorld::FindScene(const std::string& name)
{
    for (const auto& scene : m_scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

// Searches breadth-first over all scenes, with pending as the queue. If a child of the first root
// and the second root both carry the tag, the second root is returned. An inactive or destroyed
// object hides its whole subtree, because its children are never queued.
CObject* CWorld::FindObjectWithTag(std::string_view tag) const
{
    std::vector<CObject*> pending;
    for (const auto& scene : m_scenes)
        for (CObject* root : scene->RootObjects())
            pending.push_back(root);
    for (size_t i = 0; i < pending.size(); ++i)
    {
        CObject* object = pending[i];
        if (object->IsDestroyed() || !object->ActiveSelf())
            continue;
        if (object->Tag() == tag)
            return object;
        pending.insert(pending.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

CScene& CWorld::BuildScene(const std::string& name)
{
    m_scenes.push_back(std::make_unique<CScene>(name));
    // Refers to the scene itself, not to its slot, so it stays good if the builder adds scenes and
    // m_scenes reallocates.
    CScene& scene = *m_scenes.back();
    CScene* previous = m_activeScene;
    m_activeScene = &scene;  // objects made by the builder belong to the new scene
    if (const CSceneRegistry::Builder* builder = CSceneRegistry::Find(name))
        (*builder)(*this, scene);
    m_activeScene = previous;
    return scene;
}

// The name is checked before anything is unloaded, so an unregistered one logs an error, returns
// null and leaves the loaded scenes alone. An additive load doesn't change the active scene.
CScene* CWorld::LoadScene(const std::string& name, bool additive)
{
    if (CSceneRegistry::Find(name) == nullptr)
    {
        CLog::Error(Format("Scene '{0}' is not registered", name));
        return nullptr;
    }
    if (!additive)
    {
        for (const auto& scene : m_scenes)
            if (scene.get() != m_persistentScene)
                UnloadScene(scene->Name());
    }
    CScene& scene = BuildScene(name);
    if (!additive)
        m_activeScene = &scene;
    return &scene;
}

// Only queues the request; ApplyAsyncLoads builds the scene, additively, at the start of a later
// Step. An unregistered name still ends with IsDone true, but with Succeeded false.
std::shared_ptr<CAsyncOperation> CWorld::LoadSceneAsync(const std::string& name)
{
    auto operation = std::make_shared<CAsyncOperation>();
    m_pendingLoads.emplace_back(name, operation);
    return operation;
}

void CWorld::ApplyAsyncLoads()
{
    while (!m_pendingLoads.empty())
    {
        // Taken off the queue before loading, since a builder may queue further loads. The loop
        // picks those up in the same frame.
        auto [name, operation] = std::move(m_pendingLoads.front());
        m_pendingLoads.pop_front();
        operation->m_scene = LoadScene(name, true);
        operation->m_done = true;
    }
}

void CWorld::UnloadScene(const std::string& name)
{
    CScene* scene = FindScene(name);
    if (scene == nullptr || scene == m_persistentScene || !scene->m_loaded)
        return;
    // Cleared first, so a teardown hook that asks to unload this scene again returns early.
    scene->m_loaded = false;
    for (CObject* root : scene->m_roots)
        Destroy(root);
    // Can't wait for the end of the frame: DestroyNow takes roots out of this scene's list, so the
    // scene must still exist. Other destroys that are pending are applied here too.
    ApplyDestroys();
    if (m_activeScene == scene)
    {
        // The earliest remaining scene takes over, but never the persistent one. If there is none,
        // an empty "Main" is made below, so that ActiveScene has something to return.
        m_activeScene = nullptr;
        for (const auto& s : m_scenes)
            if (s.get() != scene && s.get() != m_persistentScene)
            {
                m_activeScene = s.get();
                break;
            }
    }
    std::erase_if(m_scenes, [scene](const auto& s) { return s.get() == scene; });
    if (m_activeScene == nullptr)
    {
        m_scenes.push_back(std::make_unique<CScene>("Main"));
        m_activeScene = m_scenes.back().get();
    }
}

// Works on the root of the object's hierarchy, so the whole tree moves with it. The persistent
// scene is made on first use, and a second call for the same tree does nothing.
void CWorld::DontDestroyOnLoad(CObject& object)
{
    CObject* root = &object;
    while (root->m_parent != nullptr)
        root = root->m_parent;
    if (m_persistentScene == nullptr)
    {
        m_scenes.push_back(std::make_unique<CScene>(kPersistentSceneName));
        m_persistentScene = m_scenes.back().get();
    }
    if (root->m_scene != m_persistentScene)
    {
        // Must come before MoveToScene: RemoveRoot finds the old list through m_scene, which
        // MoveToScene overwrites.
        RemoveRoot(*root);
        MoveToScene(*root, *m_persistentScene);
        m_persistentScene->m_roots.push_back(root);
    }
}

void CWorld::AddRoot(CObject& object, CScene& scene)
{
    object.m_scene = &scene;
    scene.m_roots.push_back(&object);
}

void CWorld::RemoveRoot(CObject& object)
{
    if (object.m_scene != nullptr)
        std::erase(object.m_scene->m_roots, &object);
}

// Every object holds its own scene pointer, so the whole subtree has to be updated.
void CWorld::MoveToScene(CObject& object, CScene& scene)
{
    object.m_scene = &scene;
    for (CObject* child : object.m_children)
        MoveToScene(*child, scene);
}

// Objects --------------------------------------------------------------------------------------

CObject& CWorld::CreateObject(std::string name, CObject* parent)
{
    m_objects.push_back(std::make_unique<CObject>(*this, std::move(name)));
    CObject& object = *m_objects.back();
    if (parent != nullptr)
    {
        // Linked directly rather than through SetParent: the new transform has no kept world
        // values to make stale. The object joins its parent's scene, whichever scene is active.
        object.m_parent = parent;
        object.m_scene = parent->m_scene;
        parent->m_children.push_back(&object);
    }
    else
        AddRoot(object, ActiveScene());
    return object;
}

// An unknown path creates nothing and returns null. The object is linked to its parent before the
// builder runs, so the builder already sees the hierarchy.
CObject* CWorld::Instantiate(const std::string& templatePath, CObject* parent)
{
    const CTemplateRegistry::Builder* builder = CTemplateRegistry::Find(templatePath);
    if (builder == nullptr)
        return nullptr;
    // "units/archer" gives an object named "archer"; a path without a slash is used whole.
    const size_t slash = templatePath.find_last_of('/');
    CObject& object =
        CreateObject(slash == std::string::npos ? templatePath : templatePath.substr(slash + 1), parent);
    (*builder)(object);
    return &object;
}

// IsDestroyed turns true at once for this object, but not for its children, and the memory stays
// until ApplyDestroys. Null and repeated calls are ignored, so an object is queued once.
void CWorld::Destroy(CObject* object)
{
    if (object == nullptr || object->m_destroyPending)
        return;
    object->m_destroyPending = true;
    m_destroyObjects.push_back(object);
}

// GetComponent stops returning the component at once, yet if active and begun it still ticks until
// ApplyDestroys, because RunTicks doesn't look at the pending flag.
void CWorld::Destroy(CComponent* component)
{
    if (component == nullptr || component->m_destroyPending)
        return;
    component->m_destroyPending = true;
    m_destroyComponents.push_back(component);
}

void CWorld::ApplyDestroys()
{
    // A teardown may destroy more; keep going until nothing is pending.
    while (!m_destroyObjects.empty() || !m_destroyComponents.empty())
    {
        std::vector<CComponent*> components;
        // Swapped out so that teardown hooks can queue more destroys while this batch is walked;
        // the outer loop takes those next.
        components.swap(m_destroyComponents);
        for (CComponent* c : components)
        {
            if (c->m_object->IsDestroyed())
                continue;  // its object's destroy tears it down
            TeardownComponent(*c);
            auto& list = c->m_object->m_components;
            std::erase_if(list, [c](const auto& owned) { return owned.get() == c; });
        }
        std::vector<CObject*> objects;
        objects.swap(m_destroyObjects);
        for (CObject* o : objects)
        {
            // A descendant of an object also being destroyed goes with its ancestor.
            bool ancestorPending = false;
            for (CObject* p = o->m_parent; p != nullptr; p = p->m_parent)
                if (p->m_destroyPending)
                    ancestorPending = true;
            if (!ancestorPending)
                DestroyNow(*o);
        }
    }
}

// Runs the hooks but leaves freeing to the caller. An active component hears OnDeactivate before
// OnTeardown, and its life token stays alive through both, so holders of the token see it die only
// afterwards.
void CWorld::TeardownComponent(CComponent& component)
{
    component.m_destroyPending = true;
    if (component.m_active)
        ComponentDeactivated(component);
    // Needed even after ComponentDeactivated, which stops routines before it calls OnDeactivate:
    // that hook could have started new ones.
    m_routines.StopAll(component);
    component.OnTeardown();
    component.m_token->Alive = false;
    // Blanked so that RunBegins doesn't reach a freed component through the queue.
    std::replace(m_beginQueue.begin(), m_beginQueue.end(), &component, static_cast<CComponent*>(nullptr));
    LeaveWalks(component);
}

// Goes by index, since a teardown hook may change the component list.
void CWorld::TeardownComponentsOf(CObject& object)
{
    for (size_t i = 0; i < object.m_components.size(); ++i)
        if (object.m_components[i]->m_token->Alive)
            TeardownComponent(*object.m_components[i]);
}

// Parents hear their teardown before their children. No object is freed or unlinked here.
void CWorld::TeardownTree(CObject& object)
{
    TeardownComponentsOf(object);
    const std::vector<CObject*> children = object.m_children;
    for (CObject* child : children)
        TeardownTree(*child);
}

void CWorld::DestroyNow(CObject& object)
{
    object.m_destroyPending = true;
    TeardownComponentsOf(object);
    // Children after their parent; copy, since teardown may re-parent.
    const std::vector<CObject*> children = object.m_children;
    for (CObject* child : children)
        DestroyNow(*child);

    // Unlinked only after the children are gone, so the object is still in the hierarchy while
    // their hooks run.
    if (object.m_parent != nullptr)
        std::erase(object.m_parent->m_children, &object);
    else
        RemoveRoot(object);
    object.m_token->Alive = false;
    auto it =
        std::find_if(m_objects.begin(), m_objects.end(), [&](const auto& o) { return o.get() == &object; });
    if (it != m_objects.end())
    {
        // The last object fills the gap, so m_objects keeps no order. If this object is itself the
        // last, its slot is already empty and is simply popped. It is freed when owned goes out of
        // scope, after the list is whole again.
        std::unique_ptr<CObject> owned = std::move(*it);
        *it = std::move(m_objects.back());
        m_objects.pop_back();
        owned->m_children.clear();
    }
}

// Life cycle -----------------------------------------------------------------------------------

void CWorld::ComponentActivated(CComponent& component)
{
    component.m_active = true;
    // Joins the lists before OnActivate runs, so a hook that deactivates the component finds it
    // there to remove. The flag keeps it from being listed twice.
    if (!component.m_inTickList)
    {
        component.m_inTickList = true;
        m_activeComponents.push_back(&component);
        if (!component.m_tickIsEmpty)
            m_tickWalk.push_back(&component);
        if (!component.m_lateTickIsEmpty)
            m_lateTickWalk.push_back(&component);
    }
    // OnBegin is queued for RunBegins, while OnActivate below runs at once. Deactivating leaves
    // the entry queued, so switching off and on again before RunBegins doesn't add a second one.
    if (!component.m_begun && !component.m_beginQueued)
    {
        component.m_beginQueued = true;
        m_beginQueue.push_back(&component);
    }
    component.OnActivate();
}

void CWorld::ComponentDeactivated(CComponent& component)
{
    component.m_active = false;
    if (component.m_inTickList)
    {
        component.m_inTickList = false;
        // A component that is activated again joins at the end, so its place in the tick order
        // changes.
        LeaveWalks(component);
    }
    m_routines.StopAll(component);
    component.OnDeactivate();
}

void CWorld::RunBegins()
{
    // Components queued while running OnBegin wait for the next frame. The two lists trade places
    // and keep their storage, so a component's first activation allocates nothing once warm.
    m_beginWalk.swap(m_beginQueue);
    for (CComponent* c : m_beginWalk)
    {
        if (c == nullptr)
            continue;
        // Cleared before the checks, or a component found inactive here could never be queued
        // again.
        c->m_beginQueued = false;
        if (c->m_begun || c->m_destroyPending)
            continue;
        if (!c->m_active)
            continue;  // queued again when it next activates
        // Set before the call, so a component that is switched off and on inside its own OnBegin
        // isn't queued again.
        c->m_begun = true;
        c->OnBegin();
    }
    // The next swap makes this list the queue, so it has to be empty by then.
    m_beginWalk.clear();
}

void CWorld::RunTicks(bool late)
{
    std::vector<CComponent*>& walk = late ? m_lateTickWalk : m_tickWalk;
    ++m_walkDepth;
    // Components activated during the walk are appended and reached by this loop, but those that
    // haven't begun are skipped.
    for (size_t i = 0; i < walk.size(); ++i)
    {
        // The components lie all over the heap: asking for one a few steps ahead hides most of the
        // wait for its memory behind the steps of those before it.
        if (i + kWalkLookAhead < walk.size())
            __builtin_prefetch(walk[i + kWalkLookAhead]);
        CComponent* c = walk[i];
        if (c == nullptr || !c->m_active || !c->m_begun)
            continue;  // a component's first Tick comes after its OnBegin, next frame
        if (late)
            c->LateTick();
        else
            c->Tick();
        // The base step ran: this component has nothing to do in this walk, now or later.
        if (late ? c->m_lateTickIsEmpty : c->m_tickIsEmpty)
        {
            // Only this walk drops the component. It stays in m_activeComponents, so it still
            // hears pause, focus and quit.
            walk[i] = nullptr;
            m_walksHaveHoles = true;
        }
    }
    --m_walkDepth;
    CompactWalks();
}
}  // namespace Platform
