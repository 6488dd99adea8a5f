/*
 * Drives the support pack from lost battles to payment, on an arena with its menus. Battles and
 * arena entries are played by invoking the level controller's events: the pack controller counts
 * defeats and arms the pack, the next arena entry opens the menu, and the menu's two buttons pay
 * with crystals or with ads. Results are read from the saved player data, the free cells of the
 * grid and the rig's log. Opening and closing take frames, so the cases step the rig until the
 * menu is active or inactive before they go on.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/battle/board/arena_grid.h"
#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/support_pack/arena_support_pack_controller.h"
#include "game/interface/support_pack/menu_support_pack.h"
#include "game/interface/support_pack/menu_support_pack_ad_button.h"
#include "game/interface/support_pack/menu_support_pack_crystals_button.h"
#include "game/model/config/resources.h"
#include "game/model/systems/time.h"
#include "platform/ui/clickable.h"
#include "tests/game/interface/arena_offers/arena_offers_rig.h"

namespace
{
using namespace Pexora;

class ArenaSupportPackTest : public PexoraTest::ArenaOffersTest
{
protected:
    void SetUp() override
    {
        // The player starts exactly at the pack's unlock level. The lookups below need the arena
        // and the menus that this call builds.
        BuildArena(Config().UnlockLevel());
        controller = Find<CArenaSupportPackController>();
        menu = Menu<CMenuSupportPack>(EMenuId::SupportPack);
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->adButton, nullptr);
        ASSERT_NE(menu->crystalsButton, nullptr);
    }
    const CConfigSupportPack& Config() const { return PexoraTest::ArenaResources().SupportPack(); }
    // A battle as the level controller reports it: its start, then its result.
    void Battle(EBattleResult result)
    {
        // The start has to come first: room for the ant is judged when a battle starts, while the
        // result only moves the count.
        rig.Arena().LevelController().OnBattleChanged.Invoke(true);
        rig.Arena().LevelController().OnBattleEnded.Invoke(result);
    }
    // A run of defeats arms the pack; the next round shows it.
    void OpenPack()
    {
        // Counts on a run that stands at zero and on room for an ant. Arming alone shows nothing,
        // so the arena entry must follow the last defeat.
        for (int i = 0; i < Config().ShowEveryXConsecutiveLoss(); ++i)
            Battle(EBattleResult::Defeat);
        rig.Arena().LevelController().OnArenaEnter.Invoke(rig.Progress().Level());
        ASSERT_TRUE(rig.StepUntil([this] { return menu->IsActive(); }, 60));
    }
    static void Click(COnClickActionButton* button)
    {
        Platform::SPointerEventData data;
        button->Button()->OnPointerClick(data);
    }
    int Crystals() const { return rig.playerData.Currency().GetCurrency(ECurrency::HardCurrency).Value; }

    CArenaSupportPackController* controller = nullptr;
    CMenuSupportPack* menu = nullptr;
};

TEST_F(ArenaSupportPackTest, EnoughDefeatsInARowArmThePackAndAnyOtherResultStartsTheCountAgain)
{
    // The strings below are written for a threshold of five, so another setting stops the test
    // here instead of failing case by case.
    ASSERT_EQ(Config().ShowEveryXConsecutiveLoss(), 5) << "the cases count on the shipped five";
    // DDDDVDDDD holds eight defeats, but the victory sets the count back after the fourth and the
    // second run ends at four. In DDDDRDDDDD the draw does the same, and the five defeats after it
    // arm the pack.
    const struct
    {
        const char* Results;  // D defeat, V victory, R draw
        bool Armed;
    } cases[] = {
        {"DDDD", false}, {"DDDDD", true}, {"DDDDVDDDD", false}, {"DDDDRDDDDD", true}, {"DDVDDDDD", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Results);
        rig.Progress().IncreaseLevel();  // a level change resets the count
        rig.Progress().SetLevel(Config().UnlockLevel());
        // Makes the start at zero certain whatever the case before left behind: DDDDVDDDD, for
        // one, ends with a count of four.
        controller->ResetCount();
        for (const char* r = c.Results; *r != '\0'; ++r)
            Battle(*r == 'D'   ? EBattleResult::Defeat
                   : *r == 'V' ? EBattleResult::Victory
                               : EBattleResult::Draw);
        EXPECT_EQ(controller->IsArmed(), c.Armed);
        if (c.Armed)
        {
            EXPECT_EQ(controller->LossCount(), 0) << "the count starts again once armed";
            rig.Arena().LevelController().OnArenaEnter.Invoke(rig.Progress().Level());
            ASSERT_TRUE(rig.StepUntil([this] { return menu->IsActive(); }, 60));
            EXPECT_FALSE(controller->IsArmed()) << "the pack shows at one arena entry only";
            // The menu must be gone before the next case, or that case's wait for an active menu
            // would be met at once by this one.
            rig.menus->CloseMenu(ToInt(EMenuId::SupportPack));
            ASSERT_TRUE(rig.StepUntil([this] { return !menu->IsActive(); }, 60));
        }
    }
}

TEST_F(ArenaSupportPackTest, BattlesStartedWithoutRoomForAnAntNeverArmIt)
{
    FillUnits();
    // Twice the threshold, so the count passes five and reaches ten without arming.
    for (int i = 0; i < 2 * Config().ShowEveryXConsecutiveLoss(); ++i)
        Battle(EBattleResult::Defeat);
    EXPECT_FALSE(controller->IsArmed());
    EXPECT_EQ(controller->LossCount(), 2 * Config().ShowEveryXConsecutiveLoss()) << "the defeats still count";

    rig.ResetPlayerUnits();
    // The ten earlier defeats were kept, so this one makes eleven and arms the pack. The threshold
    // therefore works as a minimum, not as an exact match.
    Battle(EBattleResult::Defeat);
    EXPECT_TRUE(controller->IsArmed()) << "the first battle started with room arms it";
}

TEST_F(ArenaSupportPackTest, ThePacksAntIsOneRankBelowTheBestAtLeastRankOne)
{
    // Melee_05 gives Melee_04, while Melee_01 has nothing below it and gives itself. The last case
    // adds 6 and 5 to Range_01, so it relies on the ranks of a kind being consecutive enum values.
    const struct
    {
        EUnit Best;
        EUnit Reward;
    } cases[] = {
        {EUnit::Melee_01, EUnit::Melee_01},
        {EUnit::Melee_05, EUnit::Melee_04},
        {static_cast<EUnit>(ToInt(EUnit::Range_01) + 6), static_cast<EUnit>(ToInt(EUnit::Range_01) + 5)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumName(c.Best));
        const CConfigUnit* best = PexoraTest::ArenaResources().Units().GetConfig(c.Best);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(CMenuSupportPack::RewardUnitFor(*best), c.Reward);
    }
}

TEST_F(ArenaSupportPackTest, CrystalsGiveThePackAtOnceAndTheAntIsPlacedWhenTheMenuHasClosed)
{
    rig.ResetPlayerUnits();
    // Adding the full price makes the pack affordable whatever the starting balance; the balance
    // to compare with is read after this.
    rig.playerData.Currency().AddCurrency(ECurrency::HardCurrency, Config().CrystalsPrice());
    const int crystals = Crystals();
    const int coins = rig.Coins();
    OpenPack();
    // The coins grow with the level: a multiplier of 2 at level 10 would give 2 * 50 * 10 = 1000.
    EXPECT_EQ(menu->SoftCurrencyReward().Value, Config().RewardMultiplier() * 50 * rig.Progress().Level());

    const int freeCells = rig.Arena().Grid().GetFreePositions(ETeam::Player);
    Click(menu->crystalsButton->button);
    EXPECT_TRUE(menu->RewardGiven());
    EXPECT_EQ(Crystals(), crystals - Config().CrystalsPrice());
    EXPECT_EQ(rig.Coins(), coins + menu->SoftCurrencyReward().Value);
    EXPECT_EQ(rig.playerData.Other().LastSupportPackTime(), CTime::GetTime());
    ASSERT_TRUE(rig.StepUntil([this] { return !menu->IsActive(); }, 60));
    // The ant is placed on the menu's closing, not on the click, so two more frames pass before
    // the cells are counted.
    rig.Step(2);
    EXPECT_EQ(rig.Arena().Grid().GetFreePositions(ETeam::Player), freeCells - 1)
        << "the ant stands on the board";
    EXPECT_TRUE(Logged("SupportPack taken"));
}

TEST_F(ArenaSupportPackTest, BothAdsMustBeWatchedWithinOneOpening)
{
    rig.ResetPlayerUnits();
    OpenPack();
    Click(menu->adButton->button);
    rig.ads.Finish();
    EXPECT_FALSE(menu->RewardGiven());
    // Closing after one finished ad counts as declining and drops the progress made.
    rig.menus->CloseMenu(ToInt(EMenuId::SupportPack));
    ASSERT_TRUE(rig.StepUntil([this] { return !menu->IsActive(); }, 60));
    EXPECT_TRUE(Logged("SupportPack declined"));

    OpenPack();
    Click(menu->adButton->button);
    rig.ads.Finish();
    EXPECT_FALSE(menu->RewardGiven()) << "the ad of the earlier opening does not count";
    // A failed ad neither counts nor takes away the one already finished, so the next finished ad
    // is the second and completes the pack.
    Click(menu->adButton->button);
    rig.ads.Fail();
    EXPECT_FALSE(menu->RewardGiven());
    Click(menu->adButton->button);
    rig.ads.Finish();
    EXPECT_TRUE(menu->RewardGiven());
    // One request in the first opening and three in the second: finished, failed, finished.
    EXPECT_EQ(rig.ads.Sources.size(), 4u);
    rig.Step(10);
    EXPECT_TRUE(menu->IsActive()) << "the menu waits half a second after the ads";
    ASSERT_TRUE(rig.StepUntil([this] { return !menu->IsActive(); }, 90));
    EXPECT_TRUE(Logged("SupportPack taken ad"));
}

// The ant is placed only after the pack is paid; without room it would be lost.
TEST_F(ArenaSupportPackTest, WithoutRoomForTheAntNothingIsPaidOrGiven)
{
    // With the price in hand, only the missing room can be what stops the purchase.
    rig.playerData.Currency().AddCurrency(ECurrency::HardCurrency, Config().CrystalsPrice());
    const int crystals = Crystals();
    OpenPack();
    // Filled only after the pack has opened, because battles started without room would not have
    // armed it.
    FillUnits();
    const int coins = rig.Coins();

    Click(menu->crystalsButton->button);
    EXPECT_EQ(Crystals(), crystals) << "no crystal is spent";
    Click(menu->adButton->button);
    EXPECT_TRUE(rig.ads.Sources.empty()) << "no ad is asked for";
    EXPECT_FALSE(menu->RewardGiven());
    EXPECT_EQ(tooltipLabel->Text(), "Not enough space! Free a cell first.");

    // Room at the first ad, none when the second ends: the pack waits, and is claimed without a third ad.
    rig.ResetPlayerUnits();
    Click(menu->adButton->button);
    rig.ads.Finish();
    Click(menu->adButton->button);
    // The cells fill up while the second ad is running, so the check made at the click has passed
    // and the one at the ad's end has to hold the pack back.
    FillUnits();
    rig.ads.Finish();
    EXPECT_FALSE(menu->RewardGiven());
    EXPECT_EQ(rig.Coins(), coins);
    EXPECT_TRUE(menu->IsActive());

    rig.ResetPlayerUnits();
    // Both ads are still counted, so this click claims the pack directly and the number of
    // requests stays at two.
    Click(menu->adButton->button);
    EXPECT_EQ(rig.ads.Sources.size(), 2u);
    EXPECT_TRUE(menu->RewardGiven());
    EXPECT_EQ(rig.Coins(), coins + menu->SoftCurrencyReward().Value);
}
}  // namespace
