#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace Platform
{
// A control that reports a click: a press and release of the primary button on it, while it is
// interactable.
class CClickable : public CSelectable, public IPointerClickHandler
{
public:
    CUiEvent<>& OnClick() { return m_onClick; }

    void OnPointerClick(SPointerEventData& data) override;

private:
    CUiEvent<> m_onClick;
};
}  // namespace Platform
