#include "platform/services/instant_social_service.h"

namespace Platform
{
void CInstantSocialService::Init(std::function<void()> onInitComplete, GameShownHandler /*onGameShown*/)
{
    // Set before the callback, so that code it runs already finds the service initialized.
    m_initialized = true;
    if (onInitComplete)
        onInitComplete();
}
}  // namespace Platform
