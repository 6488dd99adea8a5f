/*
 * Fills the wheel's title at each opening from the battle result and the base reward. ImageIndex
 * and BattleKey translate the result separately, one into a picture and one into a text key, so a
 * change to one mapping has to be made in the other too.
 */
#include "game/interface/arena_wheel/menu_arena_wheel_header.h"

#include "engine/presentation/widgets/multi_image_base.h"
#include "game/interface/translated_text.h"
#include "game/interface/ui_number.h"

namespace Pexora
{
// The numbers are positions in each image's own picture list, so they must follow the order set in
// the layout.
int CMenuArenaWheelHeader::ImageIndex(EBattleResult result)
{
    switch (result)
    {
        case EBattleResult::Victory:
            return 0;
        case EBattleResult::Draw:
            return 2;
        default:
            return 1;
    }
}

const char* CMenuArenaWheelHeader::BattleKey(EBattleResult result)
{
    switch (result)
    {
        case EBattleResult::Victory:
            return "Menu.ArenaWheel.Winner";
        case EBattleResult::Draw:
            return "Menu.ArenaWheel.Draw";
        default:
            return "Menu.ArenaWheel.Loser";
    }
}

void CMenuArenaWheelHeader::Init(CMenuArenaWheel& owner)
{
    CMenuArenaWheelComponent::Init(owner);
    if (label != nullptr)
    {
        label->Init();
        label->prefix.assign(1, '+');  // not SetPrefix("+"): GCC 12 misreads that copy (-Wrestrict)
    }
    labelBattle.Init();
    // Entries of the list are used without a null check, here and in InitData, unlike the optional
    // reward label.
    for (VelmoEngine::CMultiImageBase* image : images)
        image->Init();
}

void CMenuArenaWheelHeader::InitData(const SCurrency& reward, EBattleResult result)
{
    for (VelmoEngine::CMultiImageBase* image : images)
        image->SetImage(ImageIndex(result));
    if (label != nullptr)
        label->Set(reward.Value);
    labelBattle.SetText(TranslatedText(BattleKey(result)));
}
}  // namespace Pexora
