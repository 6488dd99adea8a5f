#include "services/facebook.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/object/world.h"
#include "platform/services/services.h"

namespace Pexora
{
void CFacebook::Init()
{
    // A desktop reports API level 0: that is no Android version at all, so the SDK starts there.
    const int apiLevel = Platform::CDevice::Get().ApiLevel();
    if (apiLevel > 0 && apiLevel <= kLastUnsupportedApiLevel)
    {
        isInitialized = true;
        return;
    }
    Platform::ISocialService& social = Platform::CServices::Social();
    if (social.IsInitialized())
    {
        social.ActivateApp();
        return;
    }
    social.Init([this] { OnInitComplete(); }, &CFacebook::OnGameShown);
}

void CFacebook::OnInitComplete()
{
    Platform::ISocialService& social = Platform::CServices::Social();
    if (social.IsInitialized())
    {
        isInitialized = true;
        social.ActivateApp();
    }
    else
    {
        initializationFailed = true;
        Platform::CLog::Error("Failed to Initialize the Facebook SDK");
    }
}

void CFacebook::OnGameShown(bool isGameShown)
{
    // The game stands still while the SDK covers it.
    if (Platform::CWorld::HasCurrent())
        Platform::CWorld::Current().Clock().SetTimeScale(isGameShown ? 1.0 : 0.0);
}
}  // namespace Pexora
