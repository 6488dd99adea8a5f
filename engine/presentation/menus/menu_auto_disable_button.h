#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Platform
{
class CClickable;
}

namespace VelmoEngine
{
// Locks the button on its object while its menu opens or closes.
class CMenuAutoDisableButton final : public Platform::CComponent,
                                     public IMenuPartOpenStart,
                                     public IMenuPartOpenEnd,
                                     public IMenuPartCloseStart,
                                     public IMenuPartCloseEnd
{
public:
    void OnMenuOpenStart() override { SetInteractable(false); }
    void OnMenuOpenEnd() override { SetInteractable(true); }
    void OnMenuCloseStart() override { SetInteractable(false); }
    void OnMenuCloseEnd() override { SetInteractable(true); }

protected:
    void OnCreate() override;

private:
    void SetInteractable(bool state);

    Platform::CHandle<Platform::CClickable> m_button;
};
}  // namespace VelmoEngine
