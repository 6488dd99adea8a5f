#pragma once

#include <functional>

namespace Platform
{
// The social-network SDK.
class ISocialService
{
public:
    // Called with true when the SDK stops covering the game and with false while it covers it.
    using GameShownHandler = std::function<void(bool isGameShown)>;

    virtual ~ISocialService() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the SDK; onInitComplete runs on the main thread once it has tried (IsInitialized tells
    // the outcome).
    virtual void Init(std::function<void()> onInitComplete, GameShownHandler onGameShown) = 0;
    // Reports that the app was opened or came back to the foreground.
    virtual void ActivateApp() = 0;
};
}  // namespace Platform
