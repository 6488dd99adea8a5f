#pragma once

#include <memory>
#include <string>

#include "platform/object/life_token.h"
#include "platform/routines/routine.h"

namespace Platform
{
class CObject;
class CTransform;
class CWorld;

// Base of every behaviour attached to an object.
//
// Life cycle, called by the world only (see world.h for the frame order):
//   OnCreate      once, as soon as the component is added to its object;
//   OnActivate    when it becomes active and enabled (right after OnCreate if it already is);
//   OnBegin       once, before its first Tick, at the start of the next Tick phase;
//   Tick          every frame while active and enabled;
//   LateTick      every frame after every Tick and routine step;
//                 a component that does not override one of the two leaves that walk after its first call;
//   OnDeactivate  when it stops being active and enabled (also before OnTeardown);
//   OnTeardown    once, when it or its object is destroyed;
//   OnAppPause, OnAppFocus, OnAppQuit  on application events, to active and enabled components.
// Routines started by a component stop when it is deactivated or destroyed.
class CComponent
{
public:
    CComponent() = default;
    CComponent(const CComponent&) = delete;
    CComponent& operator=(const CComponent&) = delete;
    virtual ~CComponent();

    CObject& Object() const { return *m_object; }
    CTransform& Transform() const;
    CWorld& World() const { return *m_world; }
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_active; }
    bool IsDestroyed() const { return !m_token->Alive || m_destroyPending; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs the routine's first step at once, then one step per frame in the routine phase.
    CRoutineHandle StartRoutine(CRoutine routine);
    void StopRoutine(CRoutineHandle handle);
    void StopAllRoutines();

    const std::shared_ptr<SLifeToken>& LifeToken() const { return m_token; }

protected:
    virtual void OnCreate() {}
    virtual void OnBegin() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // The base steps do nothing; running one tells the world to stop calling it.
    virtual void Tick() { m_tickIsEmpty = true; }
    virtual void LateTick() { m_lateTickIsEmpty = true; }
    virtual void OnTeardown() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class CObject;
    friend class CWorld;

    CObject* m_object = nullptr;
    // The object's world, kept here: components ask for the frame clock many times a frame.
    CWorld* m_world = nullptr;
    std::shared_ptr<SLifeToken> m_token = std::make_shared<SLifeToken>();
    bool m_enabled = true;
    bool m_active = false;  // active in hierarchy and enabled, as last announced
    bool m_begun = false;
    bool m_beginQueued = false;
    bool m_destroyPending = false;
    bool m_inTickList = false;
    bool m_tickIsEmpty = false;
    bool m_lateTickIsEmpty = false;
};
}  // namespace Platform
