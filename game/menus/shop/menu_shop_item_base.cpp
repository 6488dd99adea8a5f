/*
 * Finds the parts that govern an entry's visibility and switches them together. Init must come
 * first, since SetActive works on what it found; it leaves the entry shown.
 */
#include "game/menus/shop/menu_shop_item_base.h"

#include "engine/foundation/core/extension.h"
#include "platform/object/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuShopItemBase::Init(CMenuShop& /*parentMenu*/)
{
    rectTransform = &Platform::CRectTransform::Of(Object());
    canvasGroup = Object().GetComponent<Platform::CCanvasGroup>();
    layoutElement = Object().GetComponent<Platform::CLayoutElement>();
    // Only a layout element can take a hidden entry out of the list's layout, so a missing one is
    // added.
    if (layoutElement == nullptr)
        layoutElement = Object().AddComponent<Platform::CLayoutElement>();
    SetActive(true);
}

void CMenuShopItemBase::SetActive(bool state)
{
    active = state;
    VelmoEngine::CExtension::SetEnableCanvas(canvasGroup, state);
    if (layoutElement != nullptr)
        layoutElement->SetIgnoreLayout(!state);
}
}  // namespace Pexora
