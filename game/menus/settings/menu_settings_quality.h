#pragma once

#include <string_view>

#include "engine/presentation/menus/menu_part.h"
#include "engine/presentation/widgets/ui_text.h"
#include "game/model/player_data/player_data_enums.h"
#include "platform/object/component.h"

namespace Pexora
{
class COnClickActionButton;
class CPlayerDataSettings;

// The graphics quality, stepped down and up by two arrows without wrapping round.
class CMenuSettingsQuality : public Platform::CComponent, public VelmoEngine::IMenuPartInit
{
public:
    // Designer data, bound from the layout.
    COnClickActionButton* leftArrow = nullptr;
    COnClickActionButton* rightArrow = nullptr;
    VelmoEngine::CUiText qualityText;

    void InitMenuPart() override;
    ESettingsQuality CurrentState() const { return currentState; }
    void StepDown();
    void StepUp();

    // The text key of a quality; empty for None.
    static std::string_view TextKey(ESettingsQuality quality);

private:
    void Store(ESettingsQuality quality);

    CPlayerDataSettings* settings = nullptr;
    ESettingsQuality currentState = ESettingsQuality::None;
};
}  // namespace Pexora
