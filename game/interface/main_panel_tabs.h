#pragma once

namespace Pexora
{
// The main bottom panel's tab buttons, as the menu manager switches them.
class IMainPanelTabs
{
public:
    virtual ~IMainPanelTabs() = default;
    virtual void SetButtonSelected(int index) = 0;
};
}  // namespace Pexora
