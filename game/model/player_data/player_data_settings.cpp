/*
 * Turns the chosen quality into a frame rate, shader keywords, a graphics quality level and a
 * render size. The constructor and Deserialize both go through ChangeQuality, which rejects
 * unknown values, stores the new one, applies it and then notifies listeners. The render size is
 * not stored but worked out from the quality and the screen on each call. Sound and music are
 * simply kept.
 */
#include "game/model/player_data/player_data_settings.h"

#include <algorithm>
#include <cstdint>

#include "engine/foundation/core/platform_flags.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/graphics_settings.h"

namespace Pexora
{
namespace
{
bool IsKnownQuality(ESettingsQuality value)
{
    return value >= ESettingsQuality::Low && value <= ESettingsQuality::Epic;
}
}  // namespace

CPlayerDataSettings::CPlayerDataSettings(CPlayerData& data) : CPlayerDataBase(data)
{
    // Building this object already changes the global graphics settings, before any save is read.
    ChangeQuality(GetDefaultQuality());
}

void CPlayerDataSettings::ChangeQuality(ESettingsQuality value)
{
    // Choosing the current quality again applies nothing and raises no event.
    if (value == quality)
        return;
    if (!IsKnownQuality(value))
    {
        Platform::CLog::Error(
            Platform::Format("Unknown graphics quality {0}; it stays {1}", ToInt(value), EnumName(quality)));
        return;
    }
    // Stored before the event, so listeners that ask for the screen size get the one for the new
    // quality.
    quality = value;
    ChangeFps(value);
    ChangeShaderQuality(value);
    // The graphics level is one less than the enumeration's number, so a quality numbered 1
    // selects level 0.
    Platform::CGraphicsSettings::Get().SetQualityLevel(ToInt(value) - 1);
    OnQualityChange.Invoke(value);
}

void CPlayerDataSettings::ChangeFps(ESettingsQuality value)
{
    Platform::CGraphicsSettings& graphics = Platform::CGraphicsSettings::Get();
    const bool capped = value == ESettingsQuality::Low || value == ESettingsQuality::Medium;
    // Above Medium the target follows the screen, with the refresh rate read at the time of the
    // change.
    graphics.SetTargetFrameRate(capped ? kLowAndMediumFrameRate : graphics.ScreenRefreshRate());
}

void CPlayerDataSettings::ChangeShaderQuality(ESettingsQuality value)
{
    switch (value)
    {
        case ESettingsQuality::Epic:
            SetActiveKeyword(kKeywordQualityMedium, true);
            SetActiveKeyword(kKeywordQualityHigh, true);
            break;
        case ESettingsQuality::Medium:
            SetActiveKeyword(kKeywordQualityMedium, true);
            SetActiveKeyword(kKeywordQualityHigh, false);
            break;
        case ESettingsQuality::Low:
            SetActiveKeyword(kKeywordQualityMedium, false);
            SetActiveKeyword(kKeywordQualityHigh, false);
            break;
        default:
            break;
    }
}

void CPlayerDataSettings::SetActiveKeyword(std::string_view keyword, bool state)
{
    Platform::CGraphicsSettings& graphics = Platform::CGraphicsSettings::Get();
    // Skips the call when the keyword is already in the wanted state.
    if (graphics.IsKeywordEnabled(keyword) == state)
        return;
    if (state)
        graphics.EnableKeyword(keyword);
    else
        graphics.DisableKeyword(keyword);
}

ESettingsQuality CPlayerDataSettings::GetDefaultQuality()
{
    // Decided by platform alone; the memory thresholds apply to the other platforms.
    if (VelmoEngine::CPlatform::IsIosPlatform)
        return ESettingsQuality::Epic;
    const int memoryMb = Platform::CDevice::Get().SystemMemoryMb();
    // This limit is exclusive and the low one inclusive: memory exactly at the epic limit does not
    // give Epic, while exactly at the low limit gives Low.
    if (memoryMb > kEpicQualityMemoryMb)
        return ESettingsQuality::Epic;
    if (memoryMb <= kLowQualityMemoryMb)
        return ESettingsQuality::Low;
    return ESettingsQuality::Medium;
}

float CPlayerDataSettings::ScreenDownsample() const
{
    const int width = Platform::CGraphicsSettings::Get().ScreenSize().x;
    // Without a usable width there is nothing to scale, and the division below would be by zero.
    if (width <= 0)
        return 1.0f;
    return static_cast<float>(RenderWidth(width)) / static_cast<float>(width);
}

Vector2Int CPlayerDataSettings::RawScreenSize() const
{
    // ceil(downsample × size) worked out in whole numbers, so float rounding cannot add a pixel.
    const glm::ivec2 screen = Platform::CGraphicsSettings::Get().ScreenSize();
    if (screen.x <= 0)
        return screen;
    const int64_t width = RenderWidth(screen.x);
    // Adding screen.x - 1 before dividing rounds up. With a render width of 720 on a 1080 by 2341
    // screen: 720 × 2341 = 1685520, plus 1079 is 1686599, and divided by 1080 gives 1561. The
    // product is 64-bit so that it cannot overflow an int.
    return {static_cast<int>(width), static_cast<int>((width * screen.y + screen.x - 1) / screen.x)};
}

int CPlayerDataSettings::RenderWidth(int screenWidth) const
{
    // Grows by a fixed step per quality; the screen width caps it, so the picture is never
    // rendered wider than the screen.
    return std::min(ToInt(quality) * kRenderWidthPerQuality + kRenderWidthBase, screenWidth);
}

CPlayerDataSettingsSerialized CPlayerDataSettings::Serialize() const
{
    return {quality, soundEnabled, musicEnabled};
}

void CPlayerDataSettings::Deserialize(const CPlayerDataSettingsSerialized& record)
{
    // A value outside the range moves to the nearer end, so ChangeQuality below does not reject
    // it.
    const ESettingsQuality stored = std::clamp(record.Quality, ESettingsQuality::Low, ESettingsQuality::Epic);
    if (stored != record.Quality)
        Platform::CLog::Warning(Platform::Format("The save holds graphics quality {0}; {1} is used",
                                                 ToInt(record.Quality), EnumName(stored)));
    ChangeQuality(stored);
    soundEnabled = record.SoundEnabled;
    musicEnabled = record.MusicEnabled;
}
}  // namespace Pexora
