#pragma once

#include "game/menus/settings/menu_settings_row.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CAudioController;
class CUiSlider;

// The sound-effects and music switches: each sets its volume as it moves and stores its flag, on only
// at the very top.
class CMenuSettingsSounds : public CMenuSettingsRow
{
public:
    // Designer data, bound from the layout.
    CUiSlider* soundSlider = nullptr;
    CUiSlider* musicSlider = nullptr;

protected:
    void Bind(const SMenuManagerContext& context) override;
    void OnTeardown() override;

private:
    void OnSoundChanged(float value);
    void OnMusicChanged(float value);

    CAudioController* audio = nullptr;
    // The switches lie on objects that may be freed before this one.
    Platform::CHandle<CUiSlider> listenedSound;
    Platform::CHandle<CUiSlider> listenedMusic;
};
}  // namespace Pexora
