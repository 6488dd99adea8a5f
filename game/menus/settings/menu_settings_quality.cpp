/*
 * Steps the graphics quality between its three levels and keeps the shown text and the player's
 * settings in line with it. Both arrows and the first display end in Store, the one place that
 * changes the current state.
 */
#include "game/menus/settings/menu_settings_quality.h"

#include "engine/foundation/localisation/translation.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CMenuSettingsQuality::Bind(const SMenuManagerContext& /*context*/)
{
    if (leftArrow != nullptr)
        leftArrow->AddAction([this] { StepDown(); });
    if (rightArrow != nullptr)
        rightArrow->AddAction([this] { StepUp(); });
    // Must come before Store, which sets the text.
    qualityText.Init();
    Store(Settings()->Quality());
}

void CMenuSettingsQuality::StepDown()
{
    // Low stays Low: Epic goes to Medium, Medium to Low, and Low is stored again.
    Store(currentState == ESettingsQuality::Epic ? ESettingsQuality::Medium : ESettingsQuality::Low);
}

void CMenuSettingsQuality::StepUp()
{
    Store(currentState == ESettingsQuality::Low ? ESettingsQuality::Medium : ESettingsQuality::Epic);
}

void CMenuSettingsQuality::Store(ESettingsQuality quality)
{
    currentState = quality;
    if (CPlayerDataSettings* settings = Settings())
        settings->SetQuality(quality);
    // None has no key and leaves the text as it is. A key without a translation is shown itself.
    if (const std::string_view key = TextKey(quality); !key.empty())
        qualityText.SetText(VelmoEngine::CTranslation::Instance()->GetText(key).value_or(std::string(key)));
}

std::string_view CMenuSettingsQuality::TextKey(ESettingsQuality quality)
{
    switch (quality)
    {
        case ESettingsQuality::Low:
            return "Menu.Settings.Quality.Low";
        case ESettingsQuality::Medium:
            return "Menu.Settings.Quality.Medium";
        case ESettingsQuality::Epic:
            // The key ends in High although the value is Epic, so keys cannot be built from the
            // enum names.
            return "Menu.Settings.Quality.High";
        case ESettingsQuality::None:
            break;
    }
    return {};
}
}  // namespace Pexora
