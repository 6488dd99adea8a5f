/*
 * Fills the reward line once, at Init, from the first currency of the unlocked-unit reward; the
 * amount does not depend on the unit, so InitData is left as the base's empty one.
 */
#include "game/interface/unlocked_unit/menu_unlocked_unit_reward.h"

#include <string>

#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/menu_manager.h"
#include "game/interface/unlocked_unit/menu_unlocked_unit.h"
#include "game/model/config/resources.h"
#include "platform/object/object.h"
#include "platform/ui/rect_transform.h"

namespace Pexora
{
void CMenuUnlockedUnitReward::Init(CMenuUnlockedUnit& owner)
{
    CMenuUnlockedUnitComponent::Init(owner);
    label.Init();
    const SMenuManagerContext* services = owner.Services();
    const CConfigReward* reward = services != nullptr && services->Resources != nullptr
                                      ? services->Resources->Rewards().GetConfig(EReward::UnlockedUnit)
                                      : nullptr;
    // Without a configured currency the line is left as the layout made it, because activation
    // comes last.
    if (reward == nullptr || reward->Currencies().empty())
        return;
    const SCurrencySerialized& currency = reward->Currencies().front();
    if (image != nullptr && image->Init())
    {
        // Currency ids start at 1 and sprites at 0, so id 3 picks sprite 2.
        image->SetImage(ToInt(currency.Id) - 1);
        image->SetNativeSize();
        Platform::CRectTransform& rect = Platform::CRectTransform::Of(image->Object());
        // Scales the native size set just above, so that call has to come first: 100 by 50 becomes
        // 60 by 30.
        rect.SetSize(rect.Size() * kImageScale);
    }
    // Appended rather than "+" + text: GCC 12 at -O3 reports a false -Wrestrict on the latter.
    std::string text(1, '+');
    text += std::to_string(currency.Value);
    label.SetText(text);
    Object().SetActive(true);
}
}  // namespace Pexora
