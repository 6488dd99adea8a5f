#include "game/root/autoplay/autoplay_treasure_hunt.h"

#include "game/interface/menu_manager.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_item.h"
#include "game/menus/treasure_hunt/menu_treasure_hunt_pool_handler.h"
#include "game/root/autoplay/autoplay_finger.h"
#include "game/root/autoplay/autoplay_nodes.h"
#include "platform/object/object.h"

namespace Pexora
{
bool CAutoplayTreasureHunt::TakeNext(bool first)
{
    if (first)
        pressedIndex = -1;
    const auto* hunt = menus.GetMenu<CMenuTreasureHunt>(ToInt(EMenuId::TreasureHunt));
    const CMenuTreasureHuntPoolHandler* carts = hunt != nullptr ? hunt->PoolHandler() : nullptr;
    if (carts == nullptr || carts->CartsParent() == nullptr)
        return false;
    // The claimed cart still drives off: the next one answers once it is gone.
    if (carts->IsAnimating())
        return true;
    const int next = carts->NextRewardIndex();
    // The cart pressed last is still there: it could not be claimed (no room for its unit, a failed ad).
    if (next <= pressedIndex)
        return false;
    for (Platform::CObject* cart : carts->CartsParent()->Children())
    {
        const auto* item = cart->GetComponent<CMenuTreasureHuntItem>();
        if (item != nullptr && item->RewardIndex() == next &&
            finger.TryPress(cart->FindChild(AutoplayNodes::kTreasureHuntCartClaim)))
        {
            pressedIndex = next;
            return true;
        }
    }
    return false;
}
}  // namespace Pexora
