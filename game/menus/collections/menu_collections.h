/*
 * Holds the state of the two-tab collections menu: the lists and tab buttons found at Init, the
 * shared services and the type now shown. OnButtonClick and the opening of the menu both go
 * through SetCollections, so the shown type, the lists and the tabs change together.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/interface/menu_id.h"
#include "game/interface/menu_pexora.h"
#include "game/menus/collections/collection_type.h"

namespace Platform
{
class CObject;
}

namespace Pexora
{
class CMenuCollectionsPoolHandler;
class CMenuCollectionsTabButton;
struct SMenuManagerContext;

// Every ant kind and every boss as cards in two tabs, each a pooled scrolling list; a main-panel tab.
class CMenuCollections final : public CMenuPexora
{
public:
    // Designer data.
    Platform::CObject* tabButtonInactiveParent = nullptr;
    Platform::CObject* tabButtonActiveParent = nullptr;
    glm::vec4 activeTabColor{1.0f};
    glm::vec4 inactiveTabColor{1.0f};

    int GetMenuId() const override { return ToInt(EMenuId::Collection); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;

    void SetCollections(ECollectionType type);
    void OnButtonClick(ECollectionType type) { SetCollections(type); }

    // Null until Init has run with a CMenuManager, so callers check it.
    const SMenuManagerContext* Context() const { return context; }
    const std::vector<CMenuCollectionsPoolHandler*>& Collections() const { return collections; }
    const std::vector<CMenuCollectionsTabButton*>& TabButtons() const { return tabButtons; }
    ECollectionType Shown() const { return shown; }

protected:
    void MenuOpenStart() override;

private:
    const SMenuManagerContext* context = nullptr;
    // Child components, not owned here; each Init clears and refills both vectors.
    std::vector<CMenuCollectionsPoolHandler*> collections;
    std::vector<CMenuCollectionsTabButton*> tabButtons;
    // Stays None until the first SetCollections call, which the first opening makes.
    ECollectionType shown = ECollectionType::None;
};
}  // namespace Pexora
