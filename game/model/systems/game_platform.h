#pragma once

namespace Platform
{
class IInputSource;
class IScreenCapture;
class IShareSheet;
class IUrlOpener;
}  // namespace Platform

namespace Pexora
{
class IUiPointerRaycaster;

// What the application hands the game from the platform: the window's input and the interface's
// pointer test. Unset parts fall back to an idle input and no interface.
struct SGamePlatform
{
    Platform::IInputSource* Input = nullptr;
    IUiPointerRaycaster* UiRaycaster = nullptr;
    // The store page, the share picture and the share sheet; unset, none of them is offered.
    Platform::IUrlOpener* Urls = nullptr;
    Platform::IScreenCapture* ScreenCapture = nullptr;
    Platform::IShareSheet* ShareSheet = nullptr;

    static SGamePlatform& Get()
    {
        static SGamePlatform platform;
        return platform;
    }
};
}  // namespace Pexora
