#pragma once

#include <cstdint>

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"

namespace Pexora
{
class CMenuRateUs;
class COnClickActionButton;

// The rate button: a tap opens the store page and notes the time; coming back to the game after it
// asks the popup to pay. It lies on a holder that stays active, so it hears the focus come back.
class CMenuRateUsButton : public Platform::CComponent,
                          public VelmoEngine::IMenuPartOpenStart,
                          public VelmoEngine::IMenuPartCloseStart
{
public:
    // Designer data, bound from the layout.
    COnClickActionButton* button = nullptr;

    void Init(CMenuRateUs& menu);
    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;
    // UTC seconds of the last tap not yet paid for; 0 when there is none.
    int64_t ClickTime() const { return clickTime; }
    void OnClick();

protected:
    void OnAppFocus(bool focused) override;

private:
    void SetButtonVisible(bool visible) const;

    CMenuRateUs* parentMenu = nullptr;
    int64_t clickTime = 0;
};
}  // namespace Pexora
