#pragma once

#include <string_view>

#include "engine/foundation/events/event.h"
#include "game/model/player_data/player_data_base.h"
#include "game/model/player_data/player_data_enums.h"
#include "game/model/player_data/player_data_serialized.h"
#include "game/model/systems/vector2_int.h"

namespace Pexora
{
// Graphics quality and the sound switches. A quality change applies the frame rate, the shader keywords
// and the renderer's quality level at once.
class CPlayerDataSettings final : public CPlayerDataBase<CPlayerDataSettingsSerialized>
{
public:
    static constexpr const char* kKeywordQualityMedium = "_QUALITY_MEDIUM";
    static constexpr const char* kKeywordQualityHigh = "_QUALITY_HIGH";
    static constexpr int kLowAndMediumFrameRate = 60;
    // Devices with at most this much memory get Low, with more than the Epic limit Epic. [Units: MB]
    static constexpr int kLowQualityMemoryMb = 1800;
    static constexpr int kEpicQualityMemoryMb = 3500;
    // The render width for a quality q is capped at q × 100 + 620 pixels (720, 820, 920).
    static constexpr int kRenderWidthPerQuality = 100;
    static constexpr int kRenderWidthBase = 620;

    explicit CPlayerDataSettings(CPlayerData& data);

    VelmoEngine::CEvent<ESettingsQuality> OnQualityChange;

    bool SoundEnabled() const { return soundEnabled; }
    void SetSoundEnabled(bool enabled) { soundEnabled = enabled; }
    bool MusicEnabled() const { return musicEnabled; }
    void SetMusicEnabled(bool enabled) { musicEnabled = enabled; }
    ESettingsQuality Quality() const { return quality; }
    void SetQuality(ESettingsQuality value) { ChangeQuality(value); }

    // Nothing for the current quality; a quality outside Low..Epic is refused with a log line.
    void ChangeQuality(ESettingsQuality value);
    static void ChangeFps(ESettingsQuality value);
    static void ChangeShaderQuality(ESettingsQuality value);
    static void SetActiveKeyword(std::string_view keyword, bool state);
    static ESettingsQuality GetDefaultQuality();

    // Share of the screen width that the game renders at.
    float ScreenDownsample() const;
    // Size of the reduced render target. [Units: px]
    Vector2Int RawScreenSize() const;

    void Dispose() { OnQualityChange.RemoveAllListeners(); }

    CPlayerDataSettingsSerialized Serialize() const override;
    // A stored quality outside Low..Epic is brought into that range.
    void Deserialize(const CPlayerDataSettingsSerialized& record) override;

private:
    // [Units: px]
    int RenderWidth(int screenWidth) const;

    ESettingsQuality quality = ESettingsQuality::None;
    bool soundEnabled = true;
    bool musicEnabled = true;
};
}  // namespace Pexora
