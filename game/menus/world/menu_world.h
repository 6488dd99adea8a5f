#pragma once

#include <vector>

#include "game/interface/menu_id.h"
#include "game/interface/menu_init_data.h"
#include "game/interface/menu_pexora.h"
#include "game/model/world/world_menu.h"

namespace Pexora
{
class CConfigArena;
class CMenuWorldNameTag;
class CPlayerDataManager;
class CResources;
class CWorldMovement;
class IMenuWorldComponent;
struct SMenuManagerContext;

// The screen over the world map: the Play button, the name tag of the arena in view and the strip of
// the player's ten levels.
class CMenuWorld final : public CMenuPexora, public IWorldMenu, public IMenuInitData
{
public:
    int GetMenuId() const override { return ToInt(EMenuId::World); }
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    void InitData() override;

    bool IsShown() const override { return IsActive(); }
    void ChangeWorld(EArena arena, bool force) override;
    // The world map's swipe, which Play reads and moves; set when the world scene is up.
    void SetWorldMovement(CWorldMovement* movement) { worldMovement = movement; }

    // Enters the arena of the player's level, or first brings it into view.
    void Play();

    CPlayerDataManager* PlayerDataManager() const;
    const CResources* Resources() const;
    // The arena of the player's level; null when the table has none for it.
    const CConfigArena* CurrentArena() const;
    CMenuWorldNameTag* NameTag() const { return nameTag; }
    void PlaySound(EAudio sound) const;

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;

private:
    const SMenuManagerContext* context = nullptr;
    std::vector<IMenuWorldComponent*> components;
    CMenuWorldNameTag* nameTag = nullptr;
    CWorldMovement* worldMovement = nullptr;
};
}  // namespace Pexora
