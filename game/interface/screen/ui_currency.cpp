/*
 * Keeps a currency label in step with the player's balance. Init shows the current amount at once
 * and subscribes to balance changes; each later change of this currency updates targetValue first
 * and lets the label count up to it afterwards. A gain with a place on screen sends particles to
 * the counter, and the count starts from their callback.
 */
#include "game/interface/screen/ui_currency.h"

#include "game/interface/ui_number.h"
#include "game/model/audio/particles_manager.h"
#include "game/model/audio/sound_player.h"
#include "game/model/config/config_currency.h"
#include "game/model/config/config_particles_amount.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/object/transform.h"
#include "platform/tween/punch.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/clickable.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CUiCurrency::Init(const SGameScreenServices& pServices)
{
    services = pServices;
    if (services.Particles != nullptr)
    {
        moduleType = CParticlesManager::CurrencyToParticles(currency);
        particleModule = (*services.Particles)[moduleType];
    }
    if (label != nullptr)
        label->Init();
    // A repeated Init must not add a second listener, or one tap would open the shop twice.
    if (button != nullptr && clickListener == 0)
        clickListener = button->OnClick().AddListener([this] { OnClick(); });
    icon.Init(nullptr);
    if (services.Resources != nullptr)
        if (const CConfigCurrency* config = services.Resources->Currencies().GetConfig(currency))
        {
            icon.SetSprite(Platform::SpriteIdOf(config->Icon()));
            // The size comes from the sprite, so this has to follow SetSprite.
            if (Platform::CImage* image = icon.Image())
                image->SetNativeSize();
        }
    if (services.PlayerData != nullptr)
    {
        if (!listening)
            services.PlayerData->Currency().OnCurrencyChanged.AddListener(
                {this, &CUiCurrency::OnCurrencyChanged});
        listening = true;
        targetValue = services.PlayerData->Currency().GetCurrency(currency).Value;
    }
    if (label != nullptr)
        label->Set(targetValue);
}

void CUiCurrency::UpdateLabel(int value, bool force)
{
    targetValue = value;
    if (force && label != nullptr)
        label->Set(targetValue);
}

void CUiCurrency::CountValue()
{
    if (label != nullptr)
        label->Count(targetValue);
}

void CUiCurrency::OnClick()
{
    if (services.Sounds != nullptr)
        services.Sounds->Play(EAudio::Click);
    if (services.OpenShop)
        services.OpenShop();
}

// targetValue moves at once while the label may lag behind. With 100 shown, a gain of 20 sets the
// target to 120 and waits for particles; spending 30 meanwhile sets it to 90 and counts there
// directly, and the late particles then count to 90 as well.
void CUiCurrency::OnCurrencyChanged(SCurrency total, SCurrencyChangeData change)
{
    if (total.Id != currency)
        return;
    targetValue = total.Value;
    if (change.ValueDifference <= 0 || change.RectTransform == nullptr || particleModule == nullptr)
    {
        CountValue();
        return;
    }
    const CConfigParticlesAmount* amounts = CConfigParticlesAmount::Instance();
    const int count = amounts != nullptr ? amounts->Convert(change.ValueDifference, moduleType) : 1;
    // The particles can outlive this counter, so the callback holds a handle and does nothing once
    // the counter is gone.
    const Platform::CHandle<CUiCurrency> self(this);
    particleModule->Emit(
        count, kParticlesSpreadSeconds, change.RectTransform->Position(), &Transform(),
        [](const VelmoEngine::SParticleModuleData&) {},
        [self](const std::string&)
        {
            if (CUiCurrency* counter = self.Get())
                counter->OnParticlesArrived();
        });
}

void CUiCurrency::OnParticlesArrived()
{
    // A punch still running is left to finish, so arrivals close together don't stack their
    // scaling.
    if (!scaleTween.IsActive())
        scaleTween = Platform::PunchScale(Platform::CTweenManager::Current(), Transform(),
                                          glm::vec3(kPunchScale), kPunchSeconds, 0, 0.0f);
    CountValue();
}

void CUiCurrency::OnTeardown()
{
    if (button != nullptr)
        button->OnClick().RemoveAllListeners();
    if (listening && services.PlayerData != nullptr)
        services.PlayerData->Currency().OnCurrencyChanged.RemoveListener(
            {this, &CUiCurrency::OnCurrencyChanged});
    listening = false;
}
}  // namespace Pexora
