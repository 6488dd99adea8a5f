/*
 * Shows or hides the lock with its icon and text. The text is looked up anew on each showing, with
 * the key as fallback; hiding leaves icon and text untouched.
 */
#include "game/menus/shop/menu_shop_lock_graphic.h"

#include "engine/foundation/core/extension.h"
#include "engine/foundation/localisation/translation.h"
#include "platform/object/object.h"

namespace Pexora
{
void CMenuShopLockGraphic::SetActive(bool state)
{
    VelmoEngine::CExtension::SetActiveObject(&Object(), state);
    if (!state)
        return;
    VelmoEngine::CExtension::SetActiveObject(checkIcon, true);
    infoText.SetText(VelmoEngine::CTranslation::Instance()
                         ->GetText(defaultLocalizationTextKey)
                         .value_or(defaultLocalizationTextKey));
}
}  // namespace Pexora
