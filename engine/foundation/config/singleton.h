#pragma once

#include <string>
#include <vector>

#include "engine/foundation/bundles/bundle_template_loader.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
// How a singleton type is made when no instance is in the scenes. A type declares it with
//   static CSingletonAttribute SingletonAttribute() { return {"Singletons/_BaseGame", true}; }
// (a base type's declaration counts for derived types).
struct CSingletonAttribute
{
    std::string name;         // object template path; empty makes an empty object
    bool persistant = false;  // survives scene loads
    int bundleId = 0;
    std::string bundledName;  // non-empty: the template comes from an asset bundle
};

// Base of scene components of which one lives per type T (T derives from CSingleton<T>).
// Its static state belongs to the current world: a new world starts with no instance.
template <typename T>
class CSingleton : public Platform::CComponent
{
public:
    static T* Instance()
    {
        Sync();
        if (!State().Instantiated && !State().Destroyed)
            CreateInstance(nullptr);
        return State().instance.Get();
    }

    // True while there is no live instance; never makes one.
    static bool IsNull()
    {
        Sync();
        return !State().instance;
    }
    static bool Instantiated() { return Sync(), State().Instantiated; }
    static bool IsInitialized() { return Sync(), State().IsInitialized; }
    static bool Destroyed() { return Sync(), State().Destroyed; }
    static void SetDestroyed(bool state) { Sync(), State().Destroyed = state; }

    static void CreateInstance(IBundleTemplateLoader* bundleManager)
    {
        Sync();
        SState& s = State();
        if (s.Destroyed || s.Instantiated)
            return;
        Platform::CWorld& world = Platform::CWorld::Current();
        std::vector<T*> found;
        world.FindObjectsOfType<T>(found);
        if (!found.empty())
        {
            if (found.size() > 1)
            {
                Platform::CLog::Warning(Platform::Format(
                    "There is more than one instance of Singleton of type \"{0}\". Keeping the first one. "
                    "Destroying the others.",
                    Platform::TypeName<T>()));
                for (size_t i = 1; i < found.size(); ++i)
                    world.Destroy(&found[i]->Object());
            }
            s.instance = found.front();
            found.front()->Object().SetActive(true);
            Call(&CSingleton::OnInstanceCreated);
            s.Instantiated = true;
            s.Destroyed = false;
        }
        else
        {
            const CSingletonAttribute attribute = Attribute();
            s.Destroyed = false;
            Platform::CObject* object = nullptr;
            if (attribute.name.empty())
                object = &world.CreateObject(Platform::ShortTypeName<T>());
            else if (attribute.bundledName.empty())
            {
                if (!Platform::CTemplateRegistry::Has(attribute.name))
                {
                    Platform::CLog::Error(Platform::Format("Na cestě {0} není žádný prefab", attribute.name));
                    return;
                }
                object = world.Instantiate(attribute.name);
            }
            else
            {
                if (bundleManager == nullptr)
                {
                    Platform::CLog::Error(
                        "Nejede - pokud fakt chces bundly tak musis dodat bundel manager a zajistit ze se "
                        "'constructor' s managerem v parametru zavola prvni - pekna prasarna :)");
                }
                const Platform::CTemplateRegistry::Builder* builder =
                    bundleManager != nullptr
                        ? bundleManager->LoadTemplate(attribute.bundleId, attribute.bundledName)
                        : nullptr;
                if (builder != nullptr)
                {
                    object = &world.CreateObject(attribute.bundledName);
                    (*builder)(*object);
                }
            }
            if (object == nullptr)
            {
                // Nothing to copy: stop here rather than run on with no component.
                Platform::CLog::Error(Platform::Format(
                    "Could not find Prefab \"{0}\" on Resources for Singleton of type \"{1}\".",
                    attribute.bundledName.empty() ? attribute.name : attribute.bundledName,
                    Platform::TypeName<T>()));
                return;
            }
            if (!s.instance)
            {
                T* component = object->GetComponent<T>();
                s.instance = component != nullptr ? component : object->AddComponent<T>();
            }
            s.Instantiated = true;
            Call(&CSingleton::OnInstanceCreated);
            if (attribute.persistant)
                world.DontDestroyOnLoad(*object);
        }
        Call(&CSingleton::Init);
        s.IsInitialized = true;
    }

protected:
    // Set-up of the singleton; runs once per instance, after OnInstanceCreated.
    virtual void Init() {}
    virtual void OnInstanceCreated() {}

    void OnCreate() override
    {
        Sync();
        T* recorded = State().instance.Get();
        if (recorded != nullptr && &recorded->Object() != &Object())
        {
            Platform::CLog::Error(
                Platform::Format("Nalezen duplicitní singleton {0} - mažu se!", Platform::TypeName<T>()));
            World().Destroy(&Object());
        }
    }

    void OnTeardown() override
    {
        // Only the live instance clears the record; a destroyed duplicate leaves it alone.
        if (State().instance.Get() == static_cast<T*>(this))
        {
            State().Instantiated = false;
            State().instance.Reset();
        }
    }

    void OnAppQuit() override
    {
        State().Destroyed = true;
        State().Instantiated = false;
        State().instance.Reset();
    }

private:
    struct SState
    {
        uint64_t Generation = 0;
        Platform::CHandle<T> instance;
        bool Instantiated = false;
        bool IsInitialized = false;
        bool Destroyed = false;
    };

    static SState& State()
    {
        static SState state;
        return state;
    }

    static void Sync()
    {
        if (!Platform::CWorld::HasCurrent())
            return;
        const uint64_t generation = Platform::CWorld::Current().Generation();
        if (State().Generation != generation)
        {
            State() = SState{};
            State().Generation = generation;
        }
    }

    static CSingletonAttribute Attribute()
    {
        if constexpr (requires { T::SingletonAttribute(); })
            return T::SingletonAttribute();
        else
            return {};
    }

    static void Call(void (CSingleton::*hook)())
    {
        if (T* instance = State().instance.Get())
            (static_cast<CSingleton*>(instance)->*hook)();
    }
};
}  // namespace VelmoEngine
