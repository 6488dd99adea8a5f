#pragma once

#include "game/interface/menu_pexora.h"
#include "game/interface/new_location_menu.h"
#include "game/model/config/config_new_location.h"

namespace Pexora
{
class CMenuNewLocationNameWithBg;
class CMenuNewLocationVisualWithBg;
class CUiButtonShare;
struct SMenuManagerContext;

// The reveal of an arena the player has just reached: its name and picture on its colours, and a
// button to share a picture of it.
class CMenuNewLocation final : public CMenuPexora, public INewLocationMenu
{
public:
    static constexpr const char* kShareTitle = "Share a new location";
    static constexpr const char* kShareSubject = "I have unlocked a new location!";

    // Designer data, bound from the layout.
    CMenuNewLocationNameWithBg* locationNameWithBg = nullptr;
    CMenuNewLocationVisualWithBg* locationVisualWithBg = nullptr;
    CUiButtonShare* shareButton = nullptr;

    int GetMenuId() const override;
    VelmoEngine::CMenuBase* Init(VelmoEngine::CMenuManagerBase* manager) override;
    void SetLocation(EArena arena) override { location = arena; }
    EArena Location() const { return location; }
    // The looks of Location.
    CLocation Data() const;

protected:
    void MenuOpenStart() override;

private:
    void OnShareComplete(bool shared);
    const SMenuManagerContext* Context() const;

    EArena location = EArena::None;
};
}  // namespace Pexora
