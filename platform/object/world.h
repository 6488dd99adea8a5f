#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/object.h"
#include "platform/object/scene.h"
#include "platform/routines/routine.h"
#include "platform/routines/routine_scheduler.h"
#include "platform/time/frame_clock.h"

namespace Platform
{
// The phases of one frame that systems outside the component tree plug into.
enum class EFramePhase
{
    Input,      // before any Tick
    Animation,  // after the routine steps, before any LateTick (tweens)
    Camera,     // after the deferred destroys
    Render,     // last
};

// Owns every scene, object and routine (through its scheduler) and runs the frame.
//
// One frame (Step), in this order:
//   1. clock advances, finished asynchronous scene loads are applied;
//   2. Input phase handlers;
//   3. OnBegin of components added or enabled since the last frame;
//   4. Tick of every active and enabled component, in the order they became active (components
//      without a Tick of their own drop out of this walk after their first call, the same for LateTick);
//   5. routine steps, in the order the routines were started;
//   6. Animation phase handlers, so LateTick sees this frame's tweened values;
//   7. LateTick of every active and enabled component;
//   8. deferred destroys (OnDeactivate, then OnTeardown, object before its children);
//   9. Camera phase handlers;  10. Render phase handlers.
// Objects made or enabled during a walk join the next walk; destroys wait for step 8.
class CWorld
{
public:
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;
    ~CWorld();

    // The world being run; there is one at a time.
    static CWorld& Current();
    static bool HasCurrent();
    // Increases with every world made, so per-run static state can tell a new run.
    uint64_t Generation() const { return m_generation; }

    CFrameClock& Clock() { return m_clock; }
    const CFrameClock& Clock() const { return m_clock; }
    void Step(double unscaledDeltaSeconds);

    // Application events, passed to every active and enabled component.
    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);
    // OnAppQuit to every component, then every object is destroyed.
    void Quit();
    bool IsQuitting() const { return m_quitting; }

    int AddPhaseHandler(EFramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(int id);

    // Scenes.
    CScene& ActiveScene();
    void SetActiveScene(CScene& scene);
    CScene* FindScene(const std::string& name);
    const std::vector<std::unique_ptr<CScene>>& Scenes() const { return m_scenes; }
    // Builds a registered scene now (additively, or replacing every non-persistent scene).
    CScene* LoadScene(const std::string& name, bool additive = true);
    // Builds a registered scene at the start of the next frame.
    std::shared_ptr<CAsyncOperation> LoadSceneAsync(const std::string& name);
    void UnloadScene(const std::string& name);
    void DontDestroyOnLoad(CObject& object);

    // Objects.
    CObject& CreateObject(std::string name, CObject* parent = nullptr);
    // Makes an object from a registered template; null when no template has that path.
    CObject* Instantiate(const std::string& templatePath, CObject* parent = nullptr);
    // The same, handing back the copy's T; null when there is no such template or the copy has no T
    // (then the copy is destroyed). Logs nothing: the caller knows what it asked for.
    template <typename T>
    T* InstantiateWith(const std::string& templatePath, CObject* parent = nullptr)
    {
        CObject* copy = Instantiate(templatePath, parent);
        T* component = copy != nullptr ? copy->GetComponent<T>() : nullptr;
        if (component == nullptr && copy != nullptr)
            Destroy(copy);
        return component;
    }
    void Destroy(CObject* object);
    void Destroy(CComponent* component);

    template <typename T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const
    {
        for (const auto& scene : m_scenes)
            for (CObject* root : scene->RootObjects())
                if (!root->IsDestroyed())
                    root->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        for (const auto& scene : m_scenes)
            for (CObject* root : scene->RootObjects())
                if (!root->IsDestroyed())
                    if (T* found = root->GetComponentInChildren<T>(includeInactive))
                        return found;
        return nullptr;
    }
    // The first active object in the loaded scenes with this tag, or null.
    CObject* FindObjectWithTag(std::string_view tag) const;
    size_t ObjectCount() const { return m_objects.size(); }

    // Routines are started and stopped through their owning CComponent.
    CRoutineScheduler& Routines() { return m_routines; }
    const CRoutineScheduler& Routines() const { return m_routines; }
    bool IsRoutineRunning(CRoutineHandle handle) const { return m_routines.IsRunning(handle); }

private:
    friend class CObject;
    friend class CComponent;
    friend class CTransform;

    void AddRoot(CObject& object, CScene& scene);
    void RemoveRoot(CObject& object);
    void MoveToScene(CObject& object, CScene& scene);
    void ComponentActivated(CComponent& component);
    void ComponentDeactivated(CComponent& component);
    void RunBegins();
    void RunTicks(bool late);
    void ApplyDestroys();
    void TeardownComponentsOf(CObject& object);
    void TeardownTree(CObject& object);
    void DestroyNow(CObject& object);
    void TeardownComponent(CComponent& component);
    void ApplyAsyncLoads();
    void RunPhase(EFramePhase phase);
    CScene& BuildScene(const std::string& name);
    template <typename F>
    void ForEachActiveComponent(F&& f);
    void LeaveWalks(CComponent& component);
    void CompactWalks();

    CFrameClock m_clock;
    CRoutineScheduler m_routines{m_clock};
    std::vector<std::unique_ptr<CScene>> m_scenes;
    CScene* m_activeScene = nullptr;
    CScene* m_persistentScene = nullptr;
    std::vector<std::unique_ptr<CObject>> m_objects;
    // Every active component, and those of them whose Tick and whose LateTick do something, in the order
    // they became active. Leavers are nulled during a walk and compacted once no walk runs.
    std::vector<CComponent*> m_activeComponents;
    std::vector<CComponent*> m_tickWalk;
    std::vector<CComponent*> m_lateTickWalk;
    bool m_walksHaveHoles = false;
    std::vector<CComponent*> m_beginQueue;
    std::vector<CComponent*> m_beginWalk;  // the queue being run by RunBegins
    int m_walkDepth = 0;
    std::vector<CObject*> m_destroyObjects;
    std::vector<CComponent*> m_destroyComponents;
    std::deque<std::pair<std::string, std::shared_ptr<CAsyncOperation>>> m_pendingLoads;
    struct SPhaseHandler
    {
        int Id;
        EFramePhase Phase;
        std::function<void()> Handler;
    };
    std::vector<SPhaseHandler> m_phaseHandlers;
    int m_nextPhaseHandlerId = 1;
    bool m_quitting = false;
    uint64_t m_generation = 0;
};
}  // namespace Platform
