#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "game/battle/arena/arena.h"
#include "game/battle/arena/arena_unit_spawn.h"
#include "game/interface/ant_for_free/arena_ant_for_free_egg.h"
#include "game/interface/bonus_income/arena_bonus_income_unit.h"
#include "game/interface/support_pack/arena_support_pack_controller.h"
#include "game/model/config/resources.h"
#include "game/root/base_game.h"
#include "tests/app/menus_screenshot_rig.h"

namespace
{
using namespace Pexora;
using namespace PexoraTest;

// An offer's piece on the arena, once the arena of a new player is up.
template <typename T>
T* ArenaPiece(CGameController& game)
{
    CArena* arena = FindActiveArena(game.GameSystemManager());
    return arena != nullptr && game.MenuManager()->IsArenaOpen() ? arena->GetComponentInChildren<T>(true)
                                                                 : nullptr;
}

// Each offer opened the way the arena offers it: the support pack after a run of defeats at the next
// round, the ant for free by a tap on its egg, the bonus income by a tap on the balloon. Each is drawn
// in many colours over the arena, with its title's letters inside the rectangle its layout gives it.
TEST_F(MenusScreenshotTest, TheArenaOffersAreDrawnWithTheirTitleWhereTheirLayoutPutsIt)
{
    const std::optional<Platform::SImage> arena = BareArena();
    ASSERT_TRUE(arena);

    const struct
    {
        const char* Name;
        EMenuId Menu;
        std::function<void(CGameController&)> Act;
    } cases[] = {
        {"support pack", EMenuId::SupportPack,
         [asked = false](CGameController& game) mutable
         {
             auto* pack = ArenaPiece<CArenaSupportPackController>(game);
             if (pack == nullptr || std::exchange(asked, true))
                 return;
             for (int i = 0;
                  i < CBaseGame::Instance()->Resources()->SupportPack().ShowEveryXConsecutiveLoss(); ++i)
                 pack->OnBattleEnded(EBattleResult::Defeat);
             pack->OnArenaEnter(game.PlayerDataManager()->Progress().Level());
         }},
        {"ant for free", EMenuId::AntForFree,
         [asked = false](CGameController& game) mutable
         {
             auto* egg = ArenaPiece<CArenaAntForFreeEgg>(game);
             if (egg == nullptr || std::exchange(asked, true))
                 return;
             egg->Show();
             egg->OnPointerClick();
         }},
        {"bonus income", EMenuId::BonusIncome,
         [asked = false](CGameController& game) mutable
         {
             auto* balloon = ArenaPiece<CArenaBonusIncomeUnit>(game);
             if (balloon == nullptr || std::exchange(asked, true))
                 return;
             balloon->Run();
             balloon->OnPointerClick();
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        SPixelRect label;
        const std::string data = (scratch.Path() / (std::string("data-") + c.Name)).string();
        const std::optional<Platform::SImage> image =
            Shot(c.Name, data, c.Act, {c.Menu, "Panel/Title"}, label);
        ASSERT_TRUE(image);
        EXPECT_GE(CountColours(*image, kSceneColours), kSceneColours);
        EXPECT_GT(DifferentShare(*arena, *image), kDifferentShare);
        ASSERT_GT(label.Max.x - label.Min.x, 0);
        // The bright arena may lend the rectangle a few pixels of the letters' colour; the title adds many.
        EXPECT_GE(LetterPixels(*image, label), LetterPixels(*arena, label) + kLetterPixels)
            << "the title's letters are in its rectangle";
    }
}
}  // namespace
