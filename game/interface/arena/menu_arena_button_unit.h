#pragma once

#include "engine/presentation/widgets/ui_image.h"
#include "game/interface/arena/menu_arena_button.h"
#include "game/model/config/config_field_enums.h"
#include "game/model/config/config_ids.h"
#include "platform/tween/tween_handle.h"

namespace Platform
{
class CCanvasGroup;
}

namespace VelmoEngine
{
class CMultiImageBase;
}

namespace Pexora
{
class CMenuArenaButtonUnitCurrency;
class CPlayerDataProgress;
class CUiTier;

// A buy button of the arena's buy bar: one kind of basic ant with its price. The ranged one shows
// from the tutorial's ranged step on; its background marks a purchase that would offer extra units.
class CMenuArenaButtonUnit : public CMenuArenaButton
{
public:
    static constexpr int kPlainBackground = 0;
    static constexpr int kOfferBackground = 1;
    // The ranged button shows once the tutorial is past this state.
    static constexpr ETutorialState kRangeHiddenUpTo = ETutorialState::PlaySecondLevel;
    static constexpr float kShowDelaySeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.3f;

    // Designer data, bound from the layout.
    EUnitType type = EUnitType::Melee;
    VelmoEngine::CUiImage iconUnit;
    CUiTier* tier = nullptr;
    CMenuArenaButtonUnitCurrency* currencyVisual = nullptr;
    VelmoEngine::CMultiImageBase* bgImage = nullptr;
    Platform::CCanvasGroup* canvasGroup = nullptr;

    void Init(CMenuArena& owner) override;
    void SetUnit(EUnit unit);
    // After a short wait the button fades in or out, and takes taps only while shown.
    void SetVisible(bool state);
    // Shown or hidden without the wait and the fade.
    void ShowAtOnce(bool state);
    static bool IsShown(EUnitType type, ETutorialState tutorial);

protected:
    void OnButtonClick() override;
    void Tick() override;
    void OnTeardown() override;

private:
    void OnTutorialChanged(ETutorialState state);

    CPlayerDataProgress* progress = nullptr;
    Platform::CTweenHandle stateTween;
};
}  // namespace Pexora
