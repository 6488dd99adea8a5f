/*
 * Switches a price tag between a coin price and the free look, setting the flag, icon and label
 * together; Init must run before SetFree, which shows the text fetched there.
 */
#include "game/interface/arena/menu_arena_button_unit_currency.h"

#include "engine/foundation/localisation/translation.h"
#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/ui_number.h"

namespace Pexora
{
void CMenuArenaButtonUnitCurrency::Init()
{
    if (icon != nullptr)
        icon->Init();
    if (label != nullptr)
        label->Init();
    // Without a translation the key itself, Generic.Free, is shown.
    freeText = VelmoEngine::CTranslation::Instance()->GetText(kFreeKey).value_or(kFreeKey);
}

void CMenuArenaButtonUnitCurrency::SetPrice(int price)
{
    isFree = false;
    SetIcon(kCoinIcon);
    if (label != nullptr)
        label->Set(price);
}

void CMenuArenaButtonUnitCurrency::SetFree()
{
    isFree = true;
    SetIcon(kFreeIcon);
    if (label != nullptr)
        label->Set(freeText);
}

void CMenuArenaButtonUnitCurrency::SetIcon(int index)
{
    // An icon with one image keeps it when asked for index 1.
    if (icon != nullptr && index < icon->Size())
        icon->SetImage(index);
}
}  // namespace Pexora
