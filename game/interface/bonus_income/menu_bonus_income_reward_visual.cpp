#include "game/interface/bonus_income/menu_bonus_income_reward_visual.h"

#include "game/interface/ui_number.h"

namespace Pexora
{
void CMenuBonusIncomeRewardVisual::Init()
{
    if (label == nullptr)
        return;
    label->Init();
    label->prefix.assign(1, kPrefix);  // not SetPrefix("+"): GCC 12 misreads that copy (-Wrestrict)
}

void CMenuBonusIncomeRewardVisual::Repaint(int amount)
{
    if (label != nullptr)
        label->Set(amount);
}
}  // namespace Pexora
