#pragma once

#include "platform/ui/track_control.h"

namespace Platform
{
// A scroll position from 0 to 1 shown by a handle that covers a share of its track (the visible
// share of a scrolled content) and set by pressing or dragging along the track. The handle's parent
// is the track.
class CScrollbar final : public CTrackControl
{
public:
    // The share of the track the handle covers. [Limit: 0..1]
    float Size() const { return m_size; }
    void SetSize(float size);

private:
    // Clamped to 0..1.
    float Limit(float value) const override;
    void UpdateVisuals() override;
    void UpdateDrag(const SPointerEventData& data) override;

    float m_size = 0.2f;
};
}  // namespace Platform
