#pragma once

#include "engine/foundation/events/event.h"
#include "platform/object/component.h"
#include "platform/ui/pointer_handlers.h"

namespace Pexora
{
// Beside the slider control and after it: tells when the pointer goes down on the slider and comes up
// again, once the control has handled it.
class CSliderSelectable : public Platform::CComponent,
                          public Platform::IPointerDownHandler,
                          public Platform::IPointerUpHandler
{
public:
    VelmoEngine::CEvent<> OnHandlePointerDown;
    VelmoEngine::CEvent<> OnHandlePointerUp;

    void OnPointerDown(Platform::SPointerEventData& data) override;
    void OnPointerUp(Platform::SPointerEventData& data) override;

protected:
    void OnTeardown() override;
};
}  // namespace Pexora
