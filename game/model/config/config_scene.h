#pragma once

#include <string>
#include <vector>

#include "engine/foundation/config/config.h"
#include "game/model/config/config_ids.h"

namespace Pexora
{
class CConfigScene : public VelmoEngine::CConfig<ESceneId>
{
public:
    std::string sceneName;  // the engine scene to load
    std::string scenePath;

    const std::string& SceneName() const { return sceneName; }
    const std::string& ScenePath() const { return scenePath; }
};

class CConfigGameSystem : public VelmoEngine::CConfig<EGameSystemType>
{
public:
    // Loaded in this order; the records belong to the scene table.
    std::vector<const CConfigScene*> scenes;

    const std::vector<const CConfigScene*>& Scenes() const { return scenes; }
};
}  // namespace Pexora
