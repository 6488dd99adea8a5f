/*
 * Fixes the target platform as compile-time constants, so code can branch on them with if
 * constexpr and the unused branch costs nothing at run time.
 */
#pragma once

namespace VelmoEngine
{
enum class EPlatform : int
{
    None = 0,
    Android = 1,
    IOs = 2,
    Standalone = 3,
};

// Flags of the platform the game is built for: the Android build.
struct CPlatform
{
    static constexpr bool IsEditor = false;
    static constexpr bool IsAndroidPlatform = true;
    static constexpr bool IsIosPlatform = false;
    static constexpr bool IsStandalone = false;
    static constexpr bool IsWindows = false;
    static constexpr bool IsMac = false;
    static constexpr bool IsLinux = false;
    // No flag is derived from this value or from another flag, so a change of target must update
    // them all together.
    static constexpr EPlatform Platform = EPlatform::Android;
    static constexpr bool IsMobilePlatform = true;
    static constexpr bool IsAndroidDevice = true;
    static constexpr bool IsIosDevice = false;
    static constexpr bool IsMobileDevice = true;
    static constexpr bool IsStandaloneOrEditor = false;
};
}  // namespace VelmoEngine
