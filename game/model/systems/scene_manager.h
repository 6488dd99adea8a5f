#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "game/model/config/config_ids.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CConfigScene;
class CResources;

// Loads the game's scenes by id and keeps each loaded scene's root objects.
class CSceneManager : public Platform::CComponent
{
public:
    static constexpr size_t kSceneRootsCapacity = 10;

    // Marks the base scene, the one holding the roots, as loaded.
    void Init(const CResources& resources);

    // Called with true once the scene is there, with false when it has no record or cannot be built.
    using LoadedHandler = std::function<void(bool loaded)>;

    // Loads the scene additively in the background and calls onComplete when the load ends; at once
    // when it is already loaded or has no record.
    void LoadSceneAsync(ESceneId sceneId, LoadedHandler onComplete);
    void LoadScene(ESceneId sceneId);
    void OnSceneLoaded(ESceneId sceneId);
    bool IsSceneLoaded(ESceneId sceneId) const { return loadedScenes.count(sceneId) != 0; }
    const CConfigScene* GetConfigScene(ESceneId sceneId) const;
    // Shows or hides every stored root object of the scene.
    void SetSceneState(ESceneId sceneId, bool state);
    // Unloads everything and loads the blank scene alone.
    void Release();

private:
    Platform::CRoutine LoadRoutine(const CConfigScene& config, LoadedHandler onComplete);

    const CResources* resources = nullptr;
    std::set<ESceneId> loadedScenes;
    std::set<ESceneId> loadingScenes;
    std::map<ESceneId, std::vector<Platform::CHandle<Platform::CObject>>> sceneRoots;
};
}  // namespace Pexora
