#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/widgets/ui_image.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/menus/collections/collection_type.h"
#include "platform/object/component.h"

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CMenuCollections;
class COnClickActionButton;

// A tab of the collections. The active tab moves to the container drawn over the list; the Bosses tab is
// locked until the player reaches the first boss's level.
class CMenuCollectionsTabButton final : public Platform::CComponent, public VelmoEngine::IMenuPartOpenStart
{
public:
    static constexpr int kActiveImage = 0;
    static constexpr int kInactiveImage = 1;

    // Designer data.
    ECollectionType buttonType = ECollectionType::None;
    VelmoEngine::CUiImage icon;
    VelmoEngine::CMultiImageBase* bgImage = nullptr;
    VelmoEngine::CUiText text;
    Platform::CObject* lockGraphics = nullptr;
    COnClickActionButton* button = nullptr;

    void Init(CMenuCollections& menu, Platform::CObject* inactiveParent, Platform::CObject* activeParent);
    void OnMenuOpenStart() override;
    // Parent and look in one call.
    void SetActive(bool state);
    void OnClick();

    bool IsLocked() const { return isLocked; }

private:
    CMenuCollections* parentMenu = nullptr;
    Platform::CObject* tabButtonInactiveParent = nullptr;
    Platform::CObject* tabButtonActiveParent = nullptr;
    bool isLocked = false;
    int lockLevel = 0;
};
}  // namespace Pexora
