#pragma once

#include <functional>

#include "platform/services/hosted_app.h"
#include "platform/services/social_service.h"

namespace PexoraTest
{
// A services application whose dependency check answers the status the test chose.
class CFakeHostedApp final : public Platform::IHostedApp
{
public:
    Platform::EDependencyStatus Status = Platform::EDependencyStatus::Available;
    int Checks = 0;

    Platform::CTask<Platform::EDependencyStatus> CheckAndFixDependencies() override
    {
        ++Checks;
        return Platform::CTask<Platform::EDependencyStatus>::FromResult(Status);
    }
};

// A social SDK whose start-up succeeds or fails as the test chose, keeping the callbacks it got.
class CFakeSocialService final : public Platform::ISocialService
{
public:
    bool InitSucceeds = true;
    bool Initialized = false;
    int InitCalls = 0;
    int Activations = 0;
    GameShownHandler OnGameShown;

    bool IsInitialized() const override { return Initialized; }
    void Init(std::function<void()> onInitComplete, GameShownHandler onGameShown) override
    {
        ++InitCalls;
        OnGameShown = std::move(onGameShown);
        Initialized = InitSucceeds;
        if (onInitComplete)
            onInitComplete();
    }
    void ActivateApp() override { ++Activations; }
};
}  // namespace PexoraTest
