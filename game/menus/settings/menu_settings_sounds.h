#pragma once

#include "engine/presentation/menus/menu_part.h"
#include "platform/object/component.h"
#include "platform/object/life_token.h"

namespace Pexora
{
class CAudioController;
class CPlayerDataSettings;
class CUiSlider;

// The sound-effects and music switches: each sets its volume as it moves and stores its flag, on only
// at the very top.
class CMenuSettingsSounds : public Platform::CComponent, public VelmoEngine::IMenuPartInit
{
public:
    // Designer data, bound from the layout.
    CUiSlider* soundSlider = nullptr;
    CUiSlider* musicSlider = nullptr;

    void InitMenuPart() override;

protected:
    void OnTeardown() override;

private:
    void OnSoundChanged(float value);
    void OnMusicChanged(float value);

    CPlayerDataSettings* settings = nullptr;
    CAudioController* audio = nullptr;
    // The switches lie on objects that may be freed before this one.
    Platform::CHandle<CUiSlider> listenedSound;
    Platform::CHandle<CUiSlider> listenedMusic;
};
}  // namespace Pexora
