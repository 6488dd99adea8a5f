#pragma once

#include "engine/presentation/widgets/ui_image.h"
#include "game/interface/screen/game_screen_services.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "game/model/config/currency.h"
#include "platform/object/component.h"
#include "platform/tween/tween_handle.h"

namespace VelmoEngine
{
class IUiSheetParticleModule;
}

namespace Platform
{
class CClickable;
}

namespace Pexora
{
class CUiNumber;
struct SCurrencyChangeData;

// A currency counter of the heads-up display: counts up when the currency arrives (after its flying
// particles, when it comes from a place on the screen) and opens the shop when tapped.
class CUiCurrency : public Platform::CComponent
{
public:
    static constexpr float kParticlesSpreadSeconds = 0.5f;  // emission of the arriving particles
    static constexpr float kPunchSeconds = 0.4f;
    static constexpr float kPunchScale = 0.3f;

    // Designer data, bound from the layout.
    ECurrency currency = ECurrency::None;
    VelmoEngine::CUiImage icon;
    CUiNumber* label = nullptr;
    Platform::CClickable* button = nullptr;

    void Init(const SGameScreenServices& services);
    // The amount the label heads for; force shows it at once.
    void UpdateLabel(int value, bool force);
    void CountValue();
    int TargetValue() const { return targetValue; }

protected:
    void OnTeardown() override;

private:
    void OnClick();
    void OnCurrencyChanged(SCurrency total, SCurrencyChangeData change);
    void OnParticlesArrived();

    SGameScreenServices services;
    EParticleModule moduleType = EParticleModule::None;
    VelmoEngine::IUiSheetParticleModule* particleModule = nullptr;
    Platform::CTweenHandle scaleTween;
    int targetValue = 0;
    int clickListener = 0;
    bool listening = false;
};
}  // namespace Pexora
