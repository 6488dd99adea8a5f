#pragma once

namespace Platform
{
class IInputSource;
}

namespace Pexora
{
class IUiPointerRaycaster;

// What the application hands the game from the platform: the window's input and the interface's
// pointer test. Unset parts fall back to an idle input and no interface.
struct SGamePlatform
{
    Platform::IInputSource* Input = nullptr;
    IUiPointerRaycaster* UiRaycaster = nullptr;

    static SGamePlatform& Get()
    {
        static SGamePlatform platform;
        return platform;
    }
};
}  // namespace Pexora
