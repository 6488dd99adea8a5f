#pragma once

#include <string>

#include "platform/object/component.h"

namespace Pexora
{
class CUiLoadingScreen;

// The one component of the start scene: runs the start-up routine that makes both roots, waits
// for the services and opens the arena or the world map.
class CGameStarter : public Platform::CComponent
{
public:
    static constexpr float kLoadingAfterBaseGame = 0.3f;
    static constexpr float kLoadingAfterServices = 0.6f;
    static constexpr float kLoadingAfterRemoteConfig = 0.8f;
    static constexpr float kLoadingDone = 1.0f;
    // The application's exit code when start-up cannot go on.
    static constexpr int kStartFailedExitCode = 1;

    CUiLoadingScreen* loadingScreen() const;
    void StartGame();
    void CreateBaseGame();
    void CreateGameController();

protected:
    void OnBegin() override { StartGame(); }

private:
    Platform::CRoutine StartSteps();
    // Logs the reason and ends the run: the loading bar must never wait for good.
    void Stop(const std::string& reason);
};
}  // namespace Pexora
