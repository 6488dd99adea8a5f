#pragma once

#include "platform/object/component.h"

namespace Platform
{
// The ears of 3D sound: the current audio device hears from this object's position.
// With several listeners the last one to update wins.
class CAudioListener : public CComponent
{
protected:
    void OnActivate() override { PushPosition(); }
    void LateTick() override { PushPosition(); }

private:
    void PushPosition();
};
}  // namespace Platform
