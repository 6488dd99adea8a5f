#pragma once

#include <optional>
#include <vector>

#include "engine/presentation/menus/menu_part.h"
#include "game/model/config/config_ids.h"
#include "platform/object/component.h"

namespace Platform
{
class CCanvasGroup;
class CObject;
class CRectTransform;
}  // namespace Platform

namespace Pexora
{
class CPlayerDataManager;
class CResources;
class CUiUnit;
struct SMenuManagerContext;

// What one card of the collections shows.
struct CMenuCollectionsItemData
{
    EUnit Unit = EUnit::None;
    bool IsBoss = false;
};

// One card of the collections: the unit's picture with a lock over it while the player has not reached it.
class CMenuCollectionsItem final : public Platform::CComponent
{
public:
    static constexpr float kDownsizeHeightBoss = 120.0f;  // [Units: canvas units]

    // Designer data.
    CUiUnit* unit = nullptr;
    Platform::CObject* lockedGraphics = nullptr;

    void Init(const SMenuManagerContext* context);
    void OnCollect();
    void OnRecycle();
    // None hides the card.
    void Set(const std::optional<CMenuCollectionsItemData>& item);

    // An ant is locked while the player's best unit of its type is a lower kind, a boss while the player's
    // level is below the boss's.
    static bool IsLocked(const CMenuCollectionsItemData& item, const CPlayerDataManager& playerData,
                         const CResources& resources);
    const std::optional<CMenuCollectionsItemData>& Data() const { return data; }

private:
    const SMenuManagerContext* context = nullptr;
    Platform::CRectTransform* rectTransform = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;
    bool downSized = false;
    std::optional<CMenuCollectionsItemData> data;
    std::vector<VelmoEngine::IMenuPart*> menuParts;
};
}  // namespace Pexora
