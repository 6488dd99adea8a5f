#include "game/menus/settings/menu_settings_sounds.h"

#include "engine/foundation/core/math.h"
#include "game/interface/menu_manager.h"
#include "game/menus/settings/menu_settings.h"
#include "game/menus/settings/ui_slider.h"
#include "game/model/audio/audio_controller.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/object.h"

namespace Pexora
{
void CMenuSettingsSounds::InitMenuPart()
{
    if (settings != nullptr)
        return;
    const auto* menu = Object().GetComponentInParent<CMenuSettings>();
    const SMenuManagerContext* context = menu != nullptr ? menu->Context() : nullptr;
    if (context == nullptr || context->PlayerData == nullptr)
        return;
    settings = &context->PlayerData->Settings();
    audio = context->Audio;
    if (soundSlider != nullptr)
    {
        soundSlider->Init(settings->SoundEnabled() ? 1.0f : 0.0f, audio);
        soundSlider->OnValueChanged.AddListener({this, &CMenuSettingsSounds::OnSoundChanged});
        listenedSound = soundSlider;
        OnSoundChanged(soundSlider->Value());
    }
    if (musicSlider != nullptr)
    {
        musicSlider->Init(settings->MusicEnabled() ? 1.0f : 0.0f, audio);
        musicSlider->OnValueChanged.AddListener({this, &CMenuSettingsSounds::OnMusicChanged});
        listenedMusic = musicSlider;
        OnMusicChanged(musicSlider->Value());
    }
}

void CMenuSettingsSounds::OnSoundChanged(float value)
{
    if (audio != nullptr)
        audio->SetSfxVolume(value);
    settings->SetSoundEnabled(VelmoEngine::CMath::Approx1(value));
}

void CMenuSettingsSounds::OnMusicChanged(float value)
{
    if (audio != nullptr)
        audio->SetMusicVolume(value);
    settings->SetMusicEnabled(VelmoEngine::CMath::Approx1(value));
}

void CMenuSettingsSounds::OnTeardown()
{
    if (CUiSlider* sound = listenedSound.Get())
        sound->OnValueChanged.RemoveListener({this, &CMenuSettingsSounds::OnSoundChanged});
    if (CUiSlider* music = listenedMusic.Get())
        music->OnValueChanged.RemoveListener({this, &CMenuSettingsSounds::OnMusicChanged});
}
}  // namespace Pexora
