/*
 * Carries out the switch from one game system to another as a routine spread over frames.
 * LoadGameSystem filters out needless requests and may draw the curtain first; SwitchRoutine then
 * loads the scenes, disables the old system and enables the new one. Systems register themselves
 * as their scenes are built, which is how Enable finds them after the wait. The set switchingTo
 * holds a type from request to end, and activeSystem changes only in Enable and Disable.
 */
#include "game/model/systems/game_system_manager.h"

#include <memory>

#include "game/model/config/config_scene.h"
#include "game/model/config/resources.h"
#include "game/model/systems/scene_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"

namespace Pexora
{
void CGameSystemManager::Init(const CResources& pResources, CSceneManager& pSceneManager,
                              IScreenTransition* pGameScreen)
{
    resources = &pResources;
    sceneManager = &pSceneManager;
    gameScreen = pGameScreen;
    gameSystems.clear();
    loadedSystems.clear();
    switchingTo.clear();
    // From here on newly created game systems find this manager through Active and register with
    // it.
    active = this;
}

void CGameSystemManager::Register(CGameSystem& gameSystem)
{
    if (!gameSystems.emplace(gameSystem.Type(), &gameSystem).second)
    {
        Platform::CLog::Error(Platform::Format("A second game system of type {0} is in the scenes",
                                               EnumName(gameSystem.Type())));
        return;
    }
    // Only the accepted system collects its hooks; a rejected duplicate is never initialised from
    // here.
    gameSystem.Init();
}

const CConfigGameSystem* CGameSystemManager::GetConfigGameSystem(EGameSystemType type) const
{
    return resources != nullptr ? resources->GameSystems().GetConfig(type) : nullptr;
}

void CGameSystemManager::LoadGameSystem(EGameSystemType type, bool transition,
                                        std::function<void()> onComplete)
{
    // The order matters: insert runs only for a type that is not active, so a refused request
    // leaves no mark behind in switchingTo.
    if (activeSystem == type || !switchingTo.insert(type).second)
        return;
    if (!transition || gameScreen == nullptr)
    {
        StartRoutine(SwitchRoutine(type, std::move(onComplete)));
        return;
    }
    // The switch starts only once the curtain calls back, which keeps the change of scenes hidden.
    // The callback moves onComplete out, so it is good for one call.
    gameScreen->ShowTransition(
        [this, type, onComplete = std::move(onComplete)]() mutable
        {
            StartRoutine(SwitchRoutine(type,
                                       [this, onComplete = std::move(onComplete)]
                                       {
                                           gameScreen->HideTransition();
                                           if (onComplete)
                                               onComplete();
                                       }));
        });
}

Platform::CRoutine CGameSystemManager::SwitchRoutine(EGameSystemType type, std::function<void()> onComplete)
{
    if (!IsLoaded(type))
    {
        const CConfigGameSystem* config = GetConfigGameSystem(type);
        // Shared between this routine and the load callbacks, so both values live until the last
        // of them is gone.
        auto pending = std::make_shared<int>(0);
        auto failed = std::make_shared<bool>(false);
        if (config != nullptr && sceneManager != nullptr)
        {
            for (const CConfigScene* scene : config->Scenes())
            {
                // Counted before the request, because a scene already loaded answers inside the
                // call: the count goes 0, 1, 0 and never below zero.
                ++*pending;
                sceneManager->LoadSceneAsync(scene->Id(),
                                             [pending, failed](bool loaded)
                                             {
                                                 --*pending;
                                                 *failed = *failed || !loaded;
                                             });
                co_await Platform::NextFrame();
            }
        }
        auto allLoaded = [pending] { return *pending == 0; };
        co_await Platform::WaitUntil(allLoaded);
        // The system stays where it was, but its caller hears the switch is over (the curtain lifts).
        if (*failed)
        {
            Platform::CLog::Error(
                Platform::Format("Game system {0} is not switched to: a scene did not load", EnumName(type)));
            // The mark goes before onComplete, so the callback may ask for the type again. As the
            // type is not in loadedSystems, that attempt requests its scenes anew, and those
            // already there answer at once.
            switchingTo.erase(type);
            if (onComplete)
                onComplete();
            co_return;
        }
        loadedSystems.insert(type);
    }
    // The old system must go first: Enable overwrites activeSystem, and disabling afterwards would
    // hit the new one. On the first switch the type is None, and Disable returns if nothing is
    // registered under it.
    Disable(activeSystem);
    Enable(type);
    // Cleared before the event, so listeners see the switch as completed.
    switchingTo.erase(type);
    OnGameSystemChanged.Invoke(type);
    if (onComplete)
        onComplete();
}

void CGameSystemManager::SetSceneState(EGameSystemType type, bool state)
{
    const CConfigGameSystem* config = GetConfigGameSystem(type);
    if (config == nullptr || sceneManager == nullptr)
        return;
    for (const CConfigScene* scene : config->Scenes())
        sceneManager->SetSceneState(scene->Id(), state);
}

void CGameSystemManager::Disable(EGameSystemType type)
{
    auto it = gameSystems.find(type);
    if (it == gameSystems.end())
        return;
    // The hooks run while the scene roots are still shown; Enable mirrors this by showing the
    // roots before it calls the hooks.
    it->second->Disable();
    activeSystem = EGameSystemType::None;
    SetSceneState(type, false);
}

void CGameSystemManager::Enable(EGameSystemType type)
{
    auto it = gameSystems.find(type);
    if (it == gameSystems.end())
        return;
    SetSceneState(type, true);
    it->second->Enable();
    activeSystem = type;
}
}  // namespace Pexora
