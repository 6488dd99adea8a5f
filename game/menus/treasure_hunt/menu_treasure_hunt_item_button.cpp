/*
 * Paints a cart's claim button and turns a press into a claim. Init hooks up the click and
 * remembers the label's designed layout, which Repaint later switches between. A press disables
 * the button before the item is asked to claim; a failed claim enables it again, while after a
 * successful one it stays disabled.
 */
#include "game/menus/treasure_hunt/menu_treasure_hunt_item_button.h"

#include "engine/foundation/localisation/translation.h"
#include "engine/presentation/widgets/ui_submenu_skip_auto_interactable_button_behaviour.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_item.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_pool_handler.h"
#include "platform/object/object.h"
#include "platform/ui/clickable.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Pexora
{
namespace
{
constexpr const char* kClaimKey = "Generic.Claim";
constexpr const char* kFreeKey = "Generic.Free";

template <typename TWidget>
void SetAlpha(TWidget& widget, float alpha)
{
    glm::vec4 color = widget.Color();
    color.a = alpha;
    widget.SetColor(color);
}

std::string Translated(const char* key)
{
    // A missing translation shows the key itself instead of an empty label.
    return VelmoEngine::CTranslation::Instance()->GetText(key).value_or(key);
}
}  // namespace

void CMenuTreasureHuntItemButton::Init(CMenuTreasureHuntItem& owner)
{
    item = &owner;
    text.Init();
    if (const Platform::CText* label = text.TextElement())
    {
        textRect = &Platform::CRectTransform::Of(label->Object());
        // Read before the first Repaint, which overwrites both values for a free cart.
        defaultTextAnchoredPosition = textRect->AnchoredPosition();
        defaultTextSizeDelta = textRect->SizeDelta();
    }
    // A listener index of -1 means not registered, so a second Init does not add a second listener
    // and claim twice per press.
    if (button != nullptr && clickListener < 0)
    {
        // Only the next cart may be pressed: the menu must not make every button pressable as it opens.
        button->Object().AddComponent<VelmoEngine::CUiSubmenuSkipAutoInteractableButtonBehaviour>();
        clickListener = button->OnClick().AddListener([this] { OnClick(); });
        buttonHandle = button;
    }
}

void CMenuTreasureHuntItemButton::OnTeardown()
{
    // The button may be torn down first.
    if (Platform::CClickable* clickable = buttonHandle.Get(); clickable != nullptr && clickListener >= 0)
        clickable->OnClick().RemoveListener(clickListener);
    clickListener = -1;
}

void CMenuTreasureHuntItemButton::Repaint(bool isInteractable, bool watchAd)
{
    // With watchAd the mark shows and the label reads the claim text; without it the mark is
    // hidden and the label reads the free text.
    adIcon.SetActive(watchAd);
    text.SetText(Translated(watchAd ? kClaimKey : kFreeKey));
    // A free cart's label fills the button; beside the ad mark it keeps its own place.
    if (textRect != nullptr)
    {
        textRect->SetAnchoredPosition(watchAd ? defaultTextAnchoredPosition : glm::vec2(0.0f));
        textRect->SetSizeDelta(watchAd ? defaultTextSizeDelta : glm::vec2(0.0f));
    }
    SetInteractable(isInteractable);
}

void CMenuTreasureHuntItemButton::SetInteractable(bool state)
{
    if (button != nullptr)
        button->SetInteractable(state);
    // Text and icon are dimmed by hand to match the state, to 0.6 when disabled.
    const float alpha = state ? 1.0f : kDisabledAlpha;
    SetAlpha(text, alpha);
    SetAlpha(adIcon, alpha);
}

bool CMenuTreasureHuntItemButton::IsInteractable() const
{
    return button != nullptr && button->Interactable();
}

void CMenuTreasureHuntItemButton::OnClick()
{
    if (item == nullptr || !IsInteractable())
        return;
    if (const CMenuTreasureHuntPoolHandler* handler = item->Handler())
        handler->PlayClick();
    // Must come before ClaimReward: that may call onFail before it returns, and disabling
    // afterwards would undo the enabling. It also blocks a second press while an ad plays.
    SetInteractable(false);
    item->ClaimReward([this] { SetInteractable(true); });
}
}  // namespace Pexora
