#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/pools/simple_pool.h"
#include "engine/presentation/widgets/ui_image.h"
#include "game/menus/world/menu_world_component.h"
#include "game/menus/world/menu_world_level_node.h"
#include "platform/object/component.h"

namespace Platform
{
class CHorizontalLayoutGroup;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CConfigLevelProgression;
class CPlayerDataProgress;

// The strip of the ten levels of the player's block (1-10, 11-20, ...), with a bar up to the player's
// level and the green arrow over it. It stays hidden until the player first levels up past the start.
class CMenuWorldLevelProgression final : public Platform::CComponent, public IMenuWorldComponent
{
public:
    // Designer data.
    Platform::CRectTransform* greenArrowRectTransform = nullptr;
    VelmoEngine::CUiImage progressBar;
    Platform::CHorizontalLayoutGroup* layoutGroup = nullptr;
    std::string nodeTemplate;  // object template of one level node
    int poolSize = 10;
    float minWidth = 0.0f;  // [Units: canvas units]
    float maxWidth = 0.0f;  // [Units: canvas units]
    std::vector<SLevelNodeProperties> levelNodeProperties;

    void Init(CMenuWorld& menu) override;
    void InitData() override { Repaint(); }
    void Release() override;

    void Repaint();
    int GetLowestVisibleLevel() const;
    int GetActiveLevelIndex() const;

    const CConfigLevelProgression* Config() const { return config; }
    const SLevelNodeProperties* PropertiesOf(ELevelType type) const;
    const std::vector<CMenuWorldLevelProgressionLevelNode*>& Nodes() const { return nodes; }
    float OneLength() const { return oneLength; }
    float NodeCentreOffset() const { return nodeCentreOffset; }

protected:
    void OnTeardown() override;

private:
    void InitProgressBar();
    void InitPool();
    void InitLocked();
    void UnlockProgression(int level);
    void OnLevelChange(int level);
    int PlayerLevel() const;

    CPlayerDataProgress* progress = nullptr;
    const CConfigLevelProgression* config = nullptr;
    std::unique_ptr<VelmoEngine::CSimplePool<CMenuWorldLevelProgressionLevelNode>> pool;
    std::vector<CMenuWorldLevelProgressionLevelNode*> nodes;
    float oneLength = 0.0f;
    float nodeCentreOffset = 0.0f;
};
}  // namespace Pexora
