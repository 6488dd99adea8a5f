#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"

namespace Pexora
{
class CPlayerDataSettings;
struct SMenuManagerContext;

// A row of the settings menu. It binds once, at the first set-up that finds the menu's services with
// the player's data; until then it stays unbound and waits for the next.
class CMenuSettingsRow : public Platform::CComponent, public VelmoEngine::IMenuPartInit
{
public:
    void InitMenuPart() final;

protected:
    // Wires the row's controls and shows the stored choice; Settings() is set by now.
    virtual void Bind(const SMenuManagerContext& context) = 0;
    // The player's settings; null before the row is bound.
    CPlayerDataSettings* Settings() const { return settings; }

private:
    CPlayerDataSettings* settings = nullptr;
};
}  // namespace Pexora
