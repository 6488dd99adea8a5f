#pragma once

#include <functional>

#include "platform/object/component.h"

namespace Pexora
{
// The store's update check; the desktop store never has an update waiting.
class CInAppUpdate : public Platform::CComponent
{
public:
    void Init() {}
    void TryUpdate(bool /*force*/, std::function<void(bool)> onDone)
    {
        if (onDone)
            onDone(false);
    }
};
}  // namespace Pexora
