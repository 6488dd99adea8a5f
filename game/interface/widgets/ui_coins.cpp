/*
 * Paints an amount and its currency's picture; Init comes first, as it stores the resources that
 * Repaint looks the picture up in.
 */
#include "game/interface/widgets/ui_coins.h"

#include "game/interface/ui_number.h"
#include "game/model/config/config_currency.h"
#include "game/model/config/resources.h"
#include "platform/ui_render/placeholder_sprites.h"

namespace Pexora
{
void CUiCoins::Init(const CResources* pResources)
{
    resources = pResources;
    image.Init(nullptr);
    if (value != nullptr)
        value->Init();
}

void CUiCoins::Repaint(int amount, ECurrency currency)
{
    // When the resources, the currency's record or an image of this size is missing, the previous
    // picture stays, while the number is still updated.
    if (resources != nullptr)
        if (const CConfigCurrency* config = resources->Currencies().GetConfig(currency))
            if (const std::string* sprite = config->GetImage(imageSize))
                image.SetSprite(Platform::SpriteIdOf(*sprite));
    if (value != nullptr)
        value->Set(amount);
}
}  // namespace Pexora
