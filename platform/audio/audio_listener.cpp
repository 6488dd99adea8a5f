/*
 * Copies the object's position into the current device's mixer, and does nothing while there is no
 * device.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_device.h"
#include "platform/object/transform.h"

namespace Platform
{
void CAudioListener::PushPosition()
{
    if (CAudioDevice* device = CAudioDevice::Current())
        device->Mixer().SetListenerPosition(Transform().Position());
}
}  // namespace Platform
