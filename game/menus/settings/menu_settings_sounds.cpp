/*
 * Turns the positions of two switches into volumes and stored on/off flags. Bind gives each switch
 * its stored state, then listens to it; from there on a change reaches the audio and the settings
 * together.
 */
#include "game/menus/settings/menu_settings_sounds.h"

#include "engine/foundation/core/math.h"
#include "game/interface/menu_manager.h"
#include "game/menus/settings/ui_slider.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/player_data/player_data_manager.h"

namespace Pexora
{
void CMenuSettingsSounds::Bind(const SMenuManagerContext& context)
{
    audio = context.Audio;
    if (soundSlider != nullptr)
    {
        soundSlider->Init(Settings()->SoundEnabled() ? 1.0f : 0.0f, audio);
        // Added after Init, so setting the stored value does not come through here; the direct
        // call below applies it once instead.
        soundSlider->OnValueChanged.AddListener({this, &CMenuSettingsSounds::OnSoundChanged});
        listenedSound = soundSlider;
        OnSoundChanged(soundSlider->Value());
    }
    if (musicSlider != nullptr)
    {
        musicSlider->Init(Settings()->MusicEnabled() ? 1.0f : 0.0f, audio);
        musicSlider->OnValueChanged.AddListener({this, &CMenuSettingsSounds::OnMusicChanged});
        listenedMusic = musicSlider;
        OnMusicChanged(musicSlider->Value());
    }
}

void CMenuSettingsSounds::OnSoundChanged(float value)
{
    if (audio != nullptr)
        audio->SetSfxVolume(value);
    // During a drag the two can differ: at 0.6 the volume is 0.6 but the flag is off. Letting go
    // there snaps the switch to 1, which stores it as on.
    Settings()->SetSoundEnabled(VelmoEngine::CMath::Approx1(value));
}

void CMenuSettingsSounds::OnMusicChanged(float value)
{
    if (audio != nullptr)
        audio->SetMusicVolume(value);
    Settings()->SetMusicEnabled(VelmoEngine::CMath::Approx1(value));
}

void CMenuSettingsSounds::OnTeardown()
{
    // The handle gives null when the switch is already gone or was never listened to, which the
    // plain pointer could not tell.
    if (CUiSlider* sound = listenedSound.Get())
        sound->OnValueChanged.RemoveListener({this, &CMenuSettingsSounds::OnSoundChanged});
    if (CUiSlider* music = listenedMusic.Get())
        music->OnValueChanged.RemoveListener({this, &CMenuSettingsSounds::OnMusicChanged});
}
}  // namespace Pexora
