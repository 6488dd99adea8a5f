#include "game/menus/shop/menu_shop.h"

#include "game/interface/menu_manager.h"
#include "game/interface/screen/game_screen.h"
#include "game/menus/shop/menu_shop_currency_pack_for_ad.h"
#include "platform/object/object.h"

namespace Pexora
{
VelmoEngine::CMenuBase* CMenuShop::Init(VelmoEngine::CMenuManagerBase* manager)
{
    if (const auto* menus = dynamic_cast<CMenuManager*>(manager))
        context = &menus->Context();
    Object().GetComponentsInChildren(packs, true);
    for (CMenuShopCurrencyPackForAd* pack : packs)
        pack->Init(*this);
    return CMenuPexora::Init(manager);
}

void CMenuShop::MenuOpenStart()
{
    CMenuPexora::MenuOpenStart();
    if (context != nullptr && context->Screen != nullptr)
        context->Screen->ShowBackground(EBattleResult::Victory, nullptr);
    for (CMenuShopCurrencyPackForAd* pack : packs)
        pack->Repaint();
}
}  // namespace Pexora
