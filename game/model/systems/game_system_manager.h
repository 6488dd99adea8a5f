#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/foundation/events/event.h"
#include "game/model/config/config_ids.h"
#include "game/model/systems/game_system.h"
#include "game/model/systems/screen_transition.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CConfigGameSystem;
class CResources;
class CSceneManager;

// Switches between the world map and the arena: loads a system's scenes on its first switch,
// hides the old system's scene roots, shows the new one's, optionally behind the transition curtain.
class CGameSystemManager : public Platform::CComponent
{
public:
    VelmoEngine::CEvent<EGameSystemType> OnGameSystemChanged;

    void Init(const CResources& resources, CSceneManager& sceneManager, IScreenTransition* gameScreen);
    // The game controller's manager once initialised; game systems register with it when created.
    static CGameSystemManager* Active() { return active.Get(); }
    // A second system of one type is a data error: logged, and the first one stays.
    void Register(CGameSystem& gameSystem);
    // Nothing happens when the type is already active or a switch to it is under way (onComplete is not
    // called either): a second switch would leave and re-enter the system it has just entered.
    void LoadGameSystem(EGameSystemType type, bool transition, std::function<void()> onComplete);

    template <typename T>
    T* TryGetController() const
    {
        for (const auto& [type, system] : gameSystems)
            if (auto* typed = dynamic_cast<T*>(system))
                return typed;
        return nullptr;
    }

    bool IsLoaded(EGameSystemType type) const { return loadedSystems.count(type) != 0; }
    EGameSystemType ActiveSystem() const { return activeSystem; }
    // Whether a switch to the type has been asked for and not yet completed.
    bool IsSwitchingTo(EGameSystemType type) const { return switchingTo.count(type) != 0; }
    const CConfigGameSystem* GetConfigGameSystem(EGameSystemType type) const;

    void Enable(EGameSystemType type);
    void Disable(EGameSystemType type);
    void SetSceneState(EGameSystemType type, bool state);

private:
    static inline Platform::CHandle<CGameSystemManager> active;

    Platform::CRoutine SwitchRoutine(EGameSystemType type, std::function<void()> onComplete);

    const CResources* resources = nullptr;
    CSceneManager* sceneManager = nullptr;
    IScreenTransition* gameScreen = nullptr;
    std::map<EGameSystemType, CGameSystem*> gameSystems;
    std::set<EGameSystemType> loadedSystems;
    std::set<EGameSystemType> switchingTo;
    EGameSystemType activeSystem = EGameSystemType::None;
};
}  // namespace Pexora
