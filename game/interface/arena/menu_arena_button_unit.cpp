/*
 * Runs one buy button: set-up binds its parts and takes its visibility from the tutorial state,
 * later tutorial changes fade it, and a tap passes its unit type to the menu. The fade and the
 * instant switch both drive the same canvas group, so each first stops the tween held in
 * stateTween. Tick asks the menu whether a purchase would offer extra units and swaps the
 * background to match.
 */
#include "game/interface/arena/menu_arena_button_unit.h"

#include <utility>

#include "engine/foundation/core/extension.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/arena/menu_arena_button_unit_currency.h"
#include "game/interface/menu_arena.h"
#include "game/interface/widgets/ui_tier.h"
#include "game/model/config/resources.h"
#include "game/model/player_data/player_data_manager.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CMenuArenaButtonUnit::Init(CMenuArena& owner)
{
    CMenuArenaButton::Init(owner);
    iconUnit.Init(nullptr);
    if (tier != nullptr)
        tier->Init({.Resources = owner.Resources()});
    if (currencyVisual != nullptr)
        currencyVisual->Init();
    if (bgImage != nullptr)
        bgImage->Init();
    if (CPlayerDataManager* playerData = owner.PlayerData())
    {
        progress = &playerData->Progress();
        // OnTeardown removes the listener by this same object and method pair, so the two must
        // stay alike.
        progress->OnTutorialChanged.AddListener({this, &CMenuArenaButtonUnit::OnTutorialChanged});
        // At once: a new player never sees, nor can press, the ranged button fading out.
        ShowAtOnce(IsShown(type, progress->TutorialState()));
    }
}

bool CMenuArenaButtonUnit::IsShown(EUnitType buttonType, ETutorialState tutorial)
{
    // A type other than Range shows in any state; Range is hidden while the state is
    // PlaySecondLevel or lower and shows from the next higher value.
    return buttonType != EUnitType::Range || ToInt(tutorial) > ToInt(kRangeHiddenUpTo);
}

void CMenuArenaButtonUnit::OnTutorialChanged(ETutorialState state)
{
    SetVisible(IsShown(type, state));
}

void CMenuArenaButtonUnit::SetUnit(EUnit unit)
{
    // Without the menu, its resources or a config for the unit, the earlier icon and tier remain.
    const CResources* resources = menu != nullptr ? menu->Resources() : nullptr;
    const CConfigUnit* config = resources != nullptr ? resources->Units().GetConfig(unit) : nullptr;
    if (config == nullptr)
        return;
    iconUnit.SetSprite(Platform::SpriteIdOf(config->Icon()));
    if (tier != nullptr)
        tier->Set(unit);
}

void CMenuArenaButtonUnit::SetVisible(bool state)
{
    std::exchange(stateTween, {}).Kill(false);
    if (canvasGroup == nullptr)
        return;
    Platform::CTweenManager& tweens = Platform::CTweenManager::Current();
    Platform::CCanvasGroup* group = canvasGroup;
    stateTween = tweens.Sequence();
    // The wait of 0.5 s and the fade of 0.3 s run in turn, so the interaction flags keep their
    // former values until about 0.8 s after the call.
    stateTween.AppendInterval(kShowDelaySeconds)
        .Append(tweens.To([group] { return group->Alpha(); },
                          [group](float alpha) { group->SetAlpha(alpha); },
                          VelmoEngine::CExtension::ToFloat(state), kFadeSeconds))
        .OnComplete(
            [this, group, state]
            {
                group->SetInteractable(state);
                group->SetBlocksRaycasts(state);
                stateTween = {};
            })
        .SetLink(LifeToken());
}

void CMenuArenaButtonUnit::ShowAtOnce(bool state)
{
    std::exchange(stateTween, {}).Kill(false);
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
}

void CMenuArenaButtonUnit::OnButtonClick()
{
    CMenuArenaButton::OnButtonClick();
    if (menu != nullptr)
        menu->OnButtonUnitClick(type);
}

void CMenuArenaButtonUnit::Tick()
{
    // Index 1 needs at least two images; with fewer the background is left alone.
    if (menu == nullptr || bgImage == nullptr || bgImage->Size() <= kOfferBackground)
        return;
    const int wanted = menu->CanSpawnExtraUnits(type) ? kOfferBackground : kPlainBackground;
    if (bgImage->ActiveIndex() != wanted)
        bgImage->SetImage(wanted);
}

void CMenuArenaButtonUnit::OnTeardown()
{
    CMenuArenaButton::OnTeardown();
    std::exchange(stateTween, {}).Kill(false);
    if (progress != nullptr)
        progress->OnTutorialChanged.RemoveListener({this, &CMenuArenaButtonUnit::OnTutorialChanged});
}
}  // namespace Pexora
