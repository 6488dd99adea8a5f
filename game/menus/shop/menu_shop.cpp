/*
 * Collects the shop's entries once at set-up, then refreshes the active ones on opening and fits
 * the scroll content to their total height.
 */
#include "game/menus/shop/menu_shop.h"

#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/menus/shop/menu_shop_currency_pack_for_ad.h"
#include "game/menus/shop/menu_shop_item_base.h"
#include "platform/object/object.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuShop::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    Object().GetComponentsInChildren(items, true);
    Object().GetComponentsInChildren(packs, true);
    // The entries are set up before the base class's Init, and after the context is stored, so
    // they can already reach it through the menu.
    for (CMenuShopItemBase* item : items)
        item->Init(*this);
    return CMenuPexora::Init(manager);
}

void CMenuShop::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    if (context != nullptr && context->Screen != nullptr)
        context->Screen->ShowBackground(EBattleResult::Victory, nullptr);
    for (CMenuShopItemBase* item : items)
        if (item->IsActive())
            item->Repaint();
    // Comes after the repaints, so it measures the entries as those left them.
    ResizeContent();
}

void CMenuShop::ResizeContent()
{
    if (layoutGroup == nullptr)
        return;
    const Platform::SPadding& padding = layoutGroup->Padding();
    float height = padding.Top + padding.Bottom;
    int shown = 0;
    // Inactive entries add neither height nor a gap. With paddings of 20 and 20, spacing 10 and
    // three shown entries of 100, 200 and 300, the result is 40 + 600 + 20 = 660.
    for (const CMenuShopItemBase* item : items)
        if (item->IsActive() && item->RectTransform() != nullptr)
        {
            height += item->RectTransform()->Rect().Size().y;
            ++shown;
        }
    // No entry shown leaves no gap to take off.
    if (shown > 1)
        height += layoutGroup->Spacing() * static_cast<float>(shown - 1);
    Platform::CRectTransform& content = Platform::CRectTransform::Of(layoutGroup->Object());
    // Only the height changes; the width is written back as it was.
    content.SetSizeDelta({content.SizeDelta().x, height});
}
}  // namespace Pexora
