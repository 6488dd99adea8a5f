#pragma once

#include <string_view>

#include "engine/presentation/widgets/ui_text.h"
#include "game/menus/settings/menu_settings_row.h"
#include "game/model/player_data/player_data_enums.h"

namespace Pexora
{
class COnClickActionButton;

// The graphics quality, stepped down and up by two arrows without wrapping round.
class CMenuSettingsQuality : public CMenuSettingsRow
{
public:
    // Designer data, bound from the layout.
    COnClickActionButton* leftArrow = nullptr;
    COnClickActionButton* rightArrow = nullptr;
    VelmoEngine::CUiText qualityText;

    ESettingsQuality CurrentState() const { return currentState; }
    void StepDown();
    void StepUp();

    // The text key of a quality; empty for None.
    static std::string_view TextKey(ESettingsQuality quality);

protected:
    void Bind(const SMenuManagerContext& context) override;

private:
    void Store(ESettingsQuality quality);

    ESettingsQuality currentState = ESettingsQuality::None;
};
}  // namespace Pexora
