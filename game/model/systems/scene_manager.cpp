/*
 * Loads scenes through the world and remembers which are there and what their root objects are.
 * Both ways of loading, in the background and at once, end in OnSceneLoaded, which marks the scene
 * and stores handles to its roots. SetSceneState later switches those roots without unloading
 * anything. Init must come first, since without resources no scene has a record.
 */
#include "game/model/systems/scene_manager.h"

#include "game/model/config/resources.h"
#include "platform/object/world.h"

namespace Pexora
{
void CSceneManager::Init(const CResources& pResources)
{
    resources = &pResources;
    // Base gets a mark but no stored roots here, so a request to load it answers true at once.
    loadedScenes.insert(ESceneId::Base);
}

const CConfigScene* CSceneManager::GetConfigScene(ESceneId sceneId) const
{
    return resources != nullptr ? resources->Scenes().GetConfig(sceneId) : nullptr;
}

void CSceneManager::LoadSceneAsync(ESceneId sceneId, LoadedHandler onComplete)
{
    // Captures onComplete by reference and is used only on the early exits, before onComplete is
    // moved into the routine.
    const auto answer = [&onComplete](bool loaded)
    {
        if (onComplete)
            onComplete(loaded);
    };
    if (IsSceneLoaded(sceneId))
    {
        answer(true);
        return;
    }
    // The table lookup logs the missing record.
    const CConfigScene* config = GetConfigScene(sceneId);
    if (config == nullptr)
    {
        answer(false);
        return;
    }
    StartRoutine(LoadRoutine(*config, std::move(onComplete)));
}

// The config is held by reference across the wait, so the record must outlive the load.
Platform::CRoutine CSceneManager::LoadRoutine(const CConfigScene& config, LoadedHandler onComplete)
{
    const std::shared_ptr<Platform::CAsyncOperation> operation = World().LoadSceneAsync(config.SceneName());
    auto loaded = [operation] { return operation->IsDone(); };
    co_await Platform::WaitUntil(loaded);
    // A scene that could not be built is logged by the world and stays unloaded, so a later switch
    // tries again.
    if (operation->Succeeded())
        OnSceneLoaded(config.Id());
    if (onComplete)
        onComplete(operation->Succeeded());
}

void CSceneManager::LoadScene(ESceneId sceneId)
{
    if (IsSceneLoaded(sceneId))
        return;
    // A missing record or a failed load leaves the scene unmarked, and the caller is not told;
    // IsSceneLoaded gives the answer.
    if (const CConfigScene* config = GetConfigScene(sceneId))
        if (World().LoadScene(config->SceneName(), true) != nullptr)
            OnSceneLoaded(sceneId);
}

void CSceneManager::OnSceneLoaded(ESceneId sceneId)
{
    loadedScenes.insert(sceneId);
    const CConfigScene* config = GetConfigScene(sceneId);
    Platform::CScene* scene = config != nullptr ? World().FindScene(config->SceneName()) : nullptr;
    if (scene == nullptr)
        return;
    auto& roots = sceneRoots[sceneId];
    // A scene loaded again replaces its old roots instead of adding to them.
    roots.clear();
    roots.reserve(kSceneRootsCapacity);
    for (Platform::CObject* root : scene->RootObjects())
        roots.emplace_back(root);
}

// A scene without stored roots is left alone, and a root whose handle no longer yields an object
// is skipped.
void CSceneManager::SetSceneState(ESceneId sceneId, bool state)
{
    auto it = sceneRoots.find(sceneId);
    if (it == sceneRoots.end())
        return;
    for (const auto& root : it->second)
        if (Platform::CObject* object = root.Get())
            object->SetActive(state);
}

void CSceneManager::Release()
{
    // With the marks gone, a later request loads a scene again instead of answering that it is
    // there.
    loadedScenes.clear();
    sceneRoots.clear();
    if (const CConfigScene* blank = GetConfigScene(ESceneId::Blank))
        World().LoadScene(blank->SceneName(), false);
}
}  // namespace Pexora
