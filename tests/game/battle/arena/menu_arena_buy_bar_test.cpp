/*
 * Exercises the arena menu's buy buttons and the extra-units offer against a running arena. Clicks
 * go straight to the menu's handler, and the results are read back from the board, the coins, the
 * saved units, the fake ads and the analytics log. The fixture installs a readable tooltip and
 * opens the menu; its helpers then set coins and fill the board. Since prices and button marks
 * depend on the balance, tests that change the coins refresh the menu before they click.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/foundation/localisation/translation.h"
#include "game/battle/arena/arena.h"
#include "game/battle/board/arena_grid.h"
#include "game/battle/units/unit_manager.h"
#include "game/interface/arena/menu_arena_button_unit.h"
#include "game/interface/arena/menu_arena_button_unit_currency.h"
#include "game/interface/earn_extra/menu_earn_extra_units.h"
#include "game/interface/menu_arena.h"
#include "game/interface/ui_simple_tooltip.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "tests/game/battle/arena/arena_rig.h"

namespace
{
using namespace Pexora;
using PexoraTest::CArenaRig;

// The arena with its menu built from the shipped layout, a tooltip whose text can be read, and a new
// player below the extra-units offer's level.
class MenuArenaBuyBarTest : public ::testing::Test
{
protected:
    // The tooltip has to be in the menus' context before Build() runs the frames in which the
    // arena opens. A failed ASSERT in SetUp keeps the test body from running, so the tests can use
    // the menu and its melee button without checking them again.
    void SetUp() override
    {
        Platform::CObject& tooltipObject = rig.world.CreateObject("Tooltip");
        tooltipLabel = rig.world.CreateObject("Label", &tooltipObject).AddComponent<Platform::CText>();
        tooltip = tooltipObject.AddComponent<CUiSimpleTooltip>();
        // The label is attached before Init(), and the test keeps its own pointer to it to read
        // what the tooltip says.
        tooltip->tooltipText.SetTextElement(tooltipLabel);
        tooltip->Init();
        const_cast<SMenuManagerContext&>(rig.menus->Context()).Tooltip = tooltip;
        rig.Build();
        rig.StepUntil([this] { return rig.menus->IsArenaOpen(); }, 60);
        menu = rig.menus->GetMenu<CMenuArena>(ToInt(EMenuId::Arena));
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->GetButton(EUnitType::Melee), nullptr) << "the layout has a melee buy button";
    }

    // Derived from the free cells, taking half the rows as the player's. A grid 4 wide and 6 high
    // would have 4 * 3 = 12 such cells, so 9 free ones mean 3 units.
    int PlayerUnitsOnBoard() const
    {
        const int cells = rig.Arena().gridWidth * (rig.Arena().gridHeight / 2);
        return cells - rig.Arena().Grid().GetFreePositions(ETeam::Player);
    }
    // Sets an exact balance by spending everything first and then adding the wanted amount, so the
    // result does not depend on what was there before.
    void SetCoins(int coins)
    {
        CPlayerDataCurrency& currency = rig.playerData.Currency();
        currency.SpendCurrency(ECurrency::SoftCurrency, rig.Coins());
        currency.AddCurrency(ECurrency::SoftCurrency, coins);
    }
    // Spawns through the unit manager and not the menu, so filling the board costs no coins and
    // starts no ad. The loop ends only because each spawn takes a cell.
    void FillBoard()
    {
        while (!rig.Arena().Grid().IsGridOccupied())
            rig.Arena().UnitManager().Spawn(EUnit::Melee_01, ETeam::Player);
    }
    // The single frame lets work that the click leaves for the next update happen before the test
    // looks at the result.
    void Click(EUnitType type)
    {
        menu->OnButtonUnitClick(type);
        rig.Step();
    }
    // Falls back to the key itself when the table has no entry, so a missing text shows up as a
    // failed comparison and not as an exception.
    static std::string Text(const char* key)
    {
        return VelmoEngine::CTranslation::Instance()->GetText(key).value_or(key);
    }

    // The flag asks for the menus built from layout files, which also connects the fake ads and
    // the analytics that write to Log.
    CArenaRig rig{true};
    CUiSimpleTooltip* tooltip = nullptr;
    Platform::CText* tooltipLabel = nullptr;
    CMenuArena* menu = nullptr;
};

TEST_F(MenuArenaBuyBarTest, APurchaseIsPaidByCoinsOrByAnAdAndRefusedOnAFullBoard)
{
    struct SCase
    {
        const char* Name;
        int Coins;
        bool FullBoard;
        bool AdFinishes;  // when an ad is asked for
        bool ExpectAd;
        int ExpectNewUnits;
        int ExpectCoinsSpent;
        // How much dearer the next unit is. A purchase with coins raises the price, from 10 to 20
        // in the first case; one paid by an ad leaves it alone.
        int ExpectPriceRise;
    };
    const SCase cases[] = {
        {"enough coins", 100, false, false, false, 1, 10, 10},
        {"coins short, the ad pays", 5, false, true, true, 1, 0, 0},
        {"coins short, the ad fails", 5, false, false, true, 0, 0, 0},
        {"a full board refuses even an ad purchase", 5, true, true, false, 0, 0, 0},
    };
    // All cases share one rig, so units, coins, ads, log and tooltip are put back at the start of
    // each.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        rig.ResetPlayerUnits();
        SetCoins(c.Coins);
        menu->UpdatePrice();
        if (c.FullBoard)
            FillBoard();
        rig.ads.Sources.clear();
        rig.Log.clear();
        tooltipLabel->SetText("");
        const int unitsBefore = PlayerUnitsOnBoard();
        // Read anew for every case, because the expectations are about the change in price and not
        // its absolute value.
        const int price = menu->Price(EUnitType::Melee);
        // With 5 coins against a price of 10 the button must show the free mark, with 100 it must
        // not. This holds on a full board too, where the click is then refused.
        EXPECT_EQ(menu->GetButton(EUnitType::Melee)->currencyVisual->IsFree(), c.Coins < price)
            << "short coins show the free mark";

        Click(EUnitType::Melee);
        EXPECT_EQ(!rig.ads.Sources.empty(), c.ExpectAd);
        if (c.ExpectAd)
        {
            // The fake ad runs until the test ends it, which leaves time to click again while the
            // purchase is pending.
            EXPECT_EQ(rig.ads.Sources.front(), EAdSourceRewarded::BuyUnit);
            EXPECT_TRUE(menu->IsProcessing());
            Click(EUnitType::Melee);
            EXPECT_EQ(rig.ads.Sources.size(), 1u) << "no second ad while one runs";
            c.AdFinishes ? rig.ads.Finish() : rig.ads.Fail();
            EXPECT_FALSE(menu->IsProcessing());
        }
        EXPECT_EQ(PlayerUnitsOnBoard() - unitsBefore, c.ExpectNewUnits);
        EXPECT_EQ(c.Coins - rig.Coins(), c.ExpectCoinsSpent);
        EXPECT_EQ(menu->Price(EUnitType::Melee) - price, c.ExpectPriceRise);
        if (c.FullBoard)
        {
            EXPECT_EQ(tooltipLabel->Text(), Text(CMenuArena::kNotEnoughSpaceKey));
        }
        if (c.ExpectNewUnits > 0)
        {
            // Comparing the whole log also proves that the purchase was reported once, with the ad
            // suffix only when an ad paid.
            EXPECT_EQ(rig.Log,
                      std::vector<std::string>{std::string("BuyUnit Melee_01") + (c.ExpectAd ? " ad" : "")});
        }
    }
}

// The board can fill while an ad plays; the watched ad still pays, into the inventory.
TEST_F(MenuArenaBuyBarTest, AUnitPaidByAnAdAfterTheBoardFilledGoesIntoTheInventory)
{
    // With no coins the click can only lead to an ad, and the board is still empty at that moment,
    // so the request is accepted.
    rig.ResetPlayerUnits();
    SetCoins(0);
    menu->UpdatePrice();
    Click(EUnitType::Melee);
    ASSERT_TRUE(rig.ads.IsPlaying());
    FillBoard();
    // The inventory opens only at this level; without it the unit would have no place to go.
    rig.playerData.Progress().SetLevel(CPlayerDataUnits::kInventoryOpensAtLevel);
    // Counted after the board was filled, so the one extra entry expected below is the unit the ad
    // paid for.
    const size_t savedBefore = rig.SavedUnits().GetUnits().size();
    const int onBoard = PlayerUnitsOnBoard();

    rig.ads.Finish();
    EXPECT_EQ(PlayerUnitsOnBoard(), onBoard) << "nothing stands off the board";
    ASSERT_EQ(rig.SavedUnits().GetUnits().size(), savedBefore + 1);
    // A slot of -1, -1 marks a unit that is not in the inventory.
    EXPECT_NE(rig.SavedUnits().GetUnits().back().Inventory, (Vector2Int{-1, -1}));
}

TEST_F(MenuArenaBuyBarTest, TheRangedButtonFadesInOnlyFromTheTutorialsRangedStep)
{
    CMenuArenaButtonUnit* range = menu->GetButton(EUnitType::Range);
    ASSERT_NE(range, nullptr);
    // A full second in an earlier tutorial step is as long as the fade needs below, so an alpha of
    // zero here comes from the tutorial state and not from too little time.
    rig.Progress().SetTutorialState(ETutorialState::PlaySecondLevel);
    rig.Step(60);
    EXPECT_FLOAT_EQ(range->canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(range->canvasGroup->BlocksRaycasts());

    rig.Progress().SetTutorialState(ETutorialState::BuyUnitRange);
    rig.Step(24);  // 0.4 s: still waiting
    EXPECT_FLOAT_EQ(range->canvasGroup->Alpha(), 0.0f);
    rig.Step(36);  // 1 s: faded in
    EXPECT_FLOAT_EQ(range->canvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(range->canvasGroup->BlocksRaycasts());
    EXPECT_TRUE(CMenuArenaButtonUnit::IsShown(EUnitType::Melee, ETutorialState::Opening));
}

TEST_F(MenuArenaBuyBarTest, FromItsLevelTheFirstPurchaseOffersExtraUnitsAndDecliningBuys)
{
    rig.ResetPlayerUnits();
    rig.Progress().SetLevel(rig.services.Resources().EarnExtraUnits().UnlockLevel());
    SetCoins(1000);
    menu->UpdatePrice();
    auto* offer = rig.menus->GetMenu<CMenuEarnExtraUnits>(ToInt(EMenuId::EarnExtraUnits));
    ASSERT_NE(offer, nullptr);
    // Checked before the click: level, coins and an empty board together meet the offer's
    // conditions.
    EXPECT_TRUE(menu->CanSpawnExtraUnits(EUnitType::Melee));

    const int units = PlayerUnitsOnBoard();
    Click(EUnitType::Melee);
    ASSERT_TRUE(rig.StepUntil([&] { return offer->IsActive(); }, 30));
    EXPECT_EQ(offer->ActiveUnit(), EUnit::Melee_01);
    EXPECT_EQ(rig.Coins(), 1000) << "nothing is bought while the offer is open";

    // Closing the menu without taking the offer counts as declining, and it is the closing that
    // completes the purchase first asked for.
    rig.menus->CloseMenu(ToInt(EMenuId::EarnExtraUnits));
    ASSERT_TRUE(rig.StepUntil([&] { return !offer->IsActive(); }, 30));
    rig.Step(2);
    EXPECT_EQ(PlayerUnitsOnBoard(), units + 1) << "declining buys the single ant";
    // The first unit costs 10 of the 1000 coins.
    EXPECT_EQ(rig.Coins(), 990);
    EXPECT_NE(std::find(rig.Log.begin(), rig.Log.end(), "TakeExtraFreeUnits declined"), rig.Log.end());

    // Within the wait a purchase buys at once, and the earlier close listener is gone.
    Click(EUnitType::Melee);
    rig.Step(5);
    EXPECT_FALSE(offer->IsActive());
    // One unit from the declined offer and one from this click. A close listener left over from
    // the first purchase could add a third.
    EXPECT_EQ(PlayerUnitsOnBoard(), units + 2);
    // The price rose to 20 after the first purchase, hence 990 - 20.
    EXPECT_EQ(rig.Coins(), 970);
}

TEST_F(MenuArenaBuyBarTest, TheOfferNeedsRoomForAllThreeAndSendsExtrasToTheInventory)
{
    auto* offer = rig.menus->GetMenu<CMenuEarnExtraUnits>(ToInt(EMenuId::EarnExtraUnits));
    ASSERT_NE(offer, nullptr);
    struct SCase
    {
        int Owned;
        bool Room;
    };
    // The two counts differ by one unit and lie on either side of the limit: with nine units there
    // is still room for three more, with ten there is not.
    for (const SCase c : {SCase{10, false}, SCase{9, true}})
    {
        SCOPED_TRACE(c.Owned);
        rig.ResetPlayerUnits();
        for (int i = 0; i < c.Owned; ++i)
            rig.Arena().UnitManager().Spawn(EUnit::Melee_05, ETeam::Player);
        EXPECT_EQ(offer->HasSpaceForExtraUnits(), c.Room);
    }

    // One free cell: the bought ant lands on it, the two extra kinds go to the inventory.
    rig.ResetPlayerUnits();
    rig.Progress().SetLevel(CPlayerDataUnits::kInventoryOpensAtLevel);
    while (rig.Arena().Grid().GetFreePositions(ETeam::Player) > 1)
        rig.Arena().UnitManager().Spawn(EUnit::Melee_05, ETeam::Player);
    // Chooses the unit the offer is for, which SpawnUnits() then hands out together with the two
    // extra kinds. Both are called directly, so the menu is never opened.
    offer->SetMenu(EUnit::Melee_01);
    offer->SpawnUnits(CMenuEarnExtraUnits::EOfferTaken::ViaCrystals);
    EXPECT_TRUE(rig.Arena().Grid().IsGridOccupied());
    int inInventory = 0;
    // Adds one for each saved player unit that has an inventory slot; units standing on the board
    // carry -1, -1 and add nothing.
    for (const SUnit& unit : rig.SavedUnits().GetUnits())
        inInventory += unit.Inventory != Vector2Int{-1, -1} && unit.Team() == ETeam::Player;
    EXPECT_EQ(inInventory, 2);
    EXPECT_EQ(offer->OfferTaken(), CMenuEarnExtraUnits::EOfferTaken::ViaCrystals);
}
}  // namespace

namespace
{
// The level labels come from the localisation table and follow the player's level.
TEST_F(MenuArenaBuyBarTest, TheFightButtonShowsTheLocalisedLevel)
{
    // The path names nodes of the shipped layout, so renaming one of them there fails the
    // assertion below.
    const Platform::CObject* level = menu->Object().FindChild("Fight/Content/Level");
    ASSERT_NE(level, nullptr);
    const auto* label = level->GetComponent<Platform::CText>();
    // No frame is stepped before the label is read, so the text has to change together with the
    // level and not at a later update.
    rig.Progress().IncreaseLevel();
    const int current = rig.Progress().Level();
    EXPECT_EQ(label->Text(),
              VelmoEngine::CTranslation::Instance()->GetText(CMenuArena::kLevelKey, current).value());
    // Pins the finished English text, such as "Level 2", while the check above only compares the
    // label with the table.
    EXPECT_EQ(label->Text(), "Level " + std::to_string(current));
}
}  // namespace
