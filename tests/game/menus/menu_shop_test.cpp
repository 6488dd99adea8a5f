/*
 * Checks the shop's two reward packs, the list entries that hold them and the conditions for
 * opening the shop. A pack goes from one free claim to two ads a day and is then shut until the
 * next day; its state lives in the ad record of the player data, and the label, badge, icon and
 * lock are painted from it. Tests therefore change a record or the clock, open or reopen the shop,
 * press a pack and compare its looks with the balance. An ad pays when the test finishes it, not
 * when the pack is pressed.
 */
#include "game/menus/shop/menu_shop.h"

#include "game/interface/buttons/on_click_action_button.h"
#include "game/interface/widgets/ui_coins.h"
#include "game/menus/shop/menu_shop_coins.h"
#include "game/menus/shop/menu_shop_currency_pack_for_ad.h"
#include "game/menus/shop/menu_shop_currency_packs.h"
#include "game/menus/shop/menu_shop_lock_graphic.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/clickable.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/linear_layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "tests/game/menus/menus_clock.h"
#include "tests/game/menus/menus_rig.h"

namespace PexoraTest
{
namespace
{
using namespace Pexora;

// The lowest level at which the shop opens; one level less is refused.
constexpr int kLevel = 7;
// Three level rewards of 50 coins a level, at the level the run began with (the shop is built then), so
// the levels gained since change nothing; the crystal pack's 15 from the shop config.
constexpr int kCoinsPack = 50 * 1 * 3;
constexpr int kCrystalsPack = 15;

class MenuShopTest : public MenusTest
{
protected:
    // The base set-up runs first and the level is raised after it, which is why the coin pack pays
    // 50 × 1 × 3 = 150 and not the 1050 of level 7. The shop challenge is put first in the list
    // because ShopPoints reads entry 0, and the challenges are cached once the new list exists.
    void SetUp() override
    {
        MenusTest::SetUp();
        data.Progress().SetLevel(kLevel);
        data.Progress().SetTutorialState(ETutorialState::Done);
        data.Challenges().GenerateNew(
            std::vector<EDailyChallenge>{EDailyChallenge::ClaimRewardInShop, EDailyChallenge::KillBosses,
                                         EDailyChallenge::WinBattles, EDailyChallenge::WatchAds});
        challenges->CacheChallenges();
    }
    // Returns null when the shop did not open, so a test can check a refusal as well as an
    // opening.
    CMenuShop* Open()
    {
        menus->OpenShopMenu();
        Steps();
        CMenuShop* shop = Menu<CMenuShop>(EMenuId::Shop);
        return shop != nullptr && shop->IsActive() ? shop : nullptr;
    }
    // Closing and opening again makes the shop take in changed records, entries and days. A failed
    // ASSERT here leaves this helper but not the test that called it.
    void Reopen()
    {
        menus->CloseMenu(ToInt(EMenuId::Shop));
        Steps();
        ASSERT_NE(Open(), nullptr);
    }
    CMenuShopCurrencyPackForAd& Pack(EShopItem item)
    {
        for (CMenuShopCurrencyPackForAd* pack : Menu<CMenuShop>(EMenuId::Shop)->Packs())
            if (pack->Id == item)
                return *pack;
        // An ASSERT cannot be used in a function that returns a reference; the exception fails the
        // test instead.
        throw std::logic_error("no such pack");
    }
    // A press that reaches the pack whether or not its button is clickable.
    static void Press(CMenuShopCurrencyPackForAd& pack) { pack.button->Button()->OnClick().Invoke(); }
    static bool Clickable(const CMenuShopCurrencyPackForAd& pack)
    {
        return pack.button->Button()->Interactable();
    }
    static const std::string& Label(const CMenuShopCurrencyPackForAd& pack) { return pack.buttonText.Text(); }
    int Coins() const { return data.Currency().GetCurrency(ECurrency::SoftCurrency).Value; }
    // Progress of the ClaimRewardInShop challenge, which SetUp places at index 0.
    int ShopPoints() const { return data.Challenges().DailyChallenges()[0].CurrentProgress(); }

    CMenusClock clock;
};

TEST_F(MenuShopTest, ANewPlayerSeesBothPacksFreeWithABadgeAndNoAdIcon)
{
    ASSERT_NE(Open(), nullptr);
    const std::pair<EShopItem, int> packs[] = {{EShopItem::SmallCoinsPack, kCoinsPack},
                                               {EShopItem::SmallCrystalPack, kCrystalsPack}};
    for (const auto& [item, value] : packs)
    {
        SCOPED_TRACE(EnumName(item));
        CMenuShopCurrencyPackForAd& pack = Pack(item);
        EXPECT_EQ(pack.PackValue().Value, value);
        EXPECT_EQ(Label(pack), "FREE");
        EXPECT_NE(pack.Marker(), nullptr);
        EXPECT_FALSE(pack.adIcon.Image()->Enabled());
        EXPECT_TRUE(Clickable(pack));
        EXPECT_FALSE(pack.lockGraphic->Object().ActiveSelf());
        // An ASSERT, because the next line reads the name through this pointer.
        ASSERT_NE(pack.buttonImage.Material(), nullptr) << "a pressable pack waves";
        EXPECT_EQ(pack.buttonImage.Material()->Name(), "Wave");
    }
}

TEST_F(MenuShopTest, APackIsFreeOnceThenTakenForTwoAdsADayAndThenStaysShut)
{
    ASSERT_NE(Open(), nullptr);
    CMenuShopCurrencyPackForAd& pack = Pack(EShopItem::SmallCoinsPack);
    // Every balance below is counted from here: 150 more after the free claim, 300 after the first
    // ad and 450 after the second.
    const int start = Coins();

    Press(pack);
    EXPECT_EQ(Coins(), start + kCoinsPack) << "the free claim pays at once";
    EXPECT_TRUE(ads.sources.empty());
    EXPECT_EQ(Label(pack), "0/2");
    EXPECT_TRUE(pack.adIcon.Image()->Enabled());
    EXPECT_EQ(pack.Marker(), nullptr);
    // The free claim counts for the daily challenge too, without any ad.
    EXPECT_EQ(ShopPoints(), 1);

    // The label shows ads watched, not claims made, so it reads 0/2 after the free claim, then 1/2
    // and 2/2.
    for (int watched = 1; watched <= CMenuShopCurrencyPackForAd::MaxAdsToWatch; ++watched)
    {
        Press(pack);
        ASSERT_EQ(ads.sources.size(), static_cast<size_t>(watched));
        EXPECT_EQ(ads.sources.back(), EAdSourceRewarded::SmallCoinsPack);
        // For the first ad this is still just the 150 of the free claim.
        EXPECT_EQ(Coins(), start + watched * kCoinsPack) << "nothing before the ad ends";
        ads.Finish();
        EXPECT_EQ(Coins(), start + (watched + 1) * kCoinsPack);
        EXPECT_EQ(Label(pack), std::to_string(watched) + "/2");
    }
    EXPECT_FALSE(Clickable(pack));
    EXPECT_EQ(pack.buttonImage.Color().a, CMenuShopCurrencyPackForAd::kGreyedOutColor.a);
    EXPECT_EQ(pack.buttonImage.Material(), nullptr);
    EXPECT_TRUE(pack.lockGraphic->Object().ActiveSelf());
    EXPECT_EQ(pack.lockGraphic->infoText.Text(), "Come back tomorrow!");

    // The menu makes its buttons clickable at every opening; the pack keeps its own shut, and a press
    // that still arrives asks for no ad and pays nothing.
    Reopen();
    EXPECT_FALSE(Clickable(Pack(EShopItem::SmallCoinsPack)));
    Press(Pack(EShopItem::SmallCoinsPack));
    // Even with the button switched on by hand, the pack has to refuse the press by its own count.
    pack.button->Button()->SetInteractable(true);
    Press(Pack(EShopItem::SmallCoinsPack));
    EXPECT_EQ(ads.sources.size(), 2u);
    // Three payouts against two ads: the free claim and one for each ad.
    EXPECT_EQ(Coins(), start + 3 * kCoinsPack);
    EXPECT_NE(Pack(EShopItem::SmallCrystalPack).Marker(), nullptr) << "the other pack keeps its free claim";
}

TEST_F(MenuShopTest, TheListIsTheCoinEntryThenAGroupEntryEachSettingUpAndRepaintingItsPacks)
{
    CMenuShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->Items().size(), 2u);
    // A cast gives null if the entries change type or order, and the ASSERTs below stop the test
    // before the pointers are used.
    auto* coins = dynamic_cast<CMenuShopCoins*>(shop->Items()[0]);
    auto* group = dynamic_cast<CMenuShopCurrencyPacks*>(shop->Items()[1]);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(coins->coinsPackForAd, &Pack(EShopItem::SmallCoinsPack));
    ASSERT_EQ(group->currencyPacks.size(), 1u);
    EXPECT_EQ(group->currencyPacks[0], &Pack(EShopItem::SmallCrystalPack));

    // A hidden entry is neither drawn nor laid out, and an opening leaves its packs as they were.
    group->SetActive(false);
    EXPECT_FALSE(group->IsActive());
    EXPECT_EQ(group->Object().GetComponent<Platform::CCanvasGroup>()->Alpha(), 0.0f);
    EXPECT_TRUE(group->Object().GetComponent<Platform::CLayoutElement>()->IgnoreLayout());
    // Both free claims are marked as taken, yet the hidden group's pack still reads FREE after the
    // opening. That stale label is the proof that hidden entries are skipped.
    data.Ads()[EAdSourceRewarded::SmallCrystalsPack].SetRewardIsTaken();
    data.Ads()[EAdSourceRewarded::SmallCoinsPack].SetRewardIsTaken();
    Reopen();
    EXPECT_EQ(Label(Pack(EShopItem::SmallCoinsPack)), "0/2");
    EXPECT_EQ(Label(Pack(EShopItem::SmallCrystalPack)), "FREE");

    group->SetActive(true);
    EXPECT_EQ(group->Object().GetComponent<Platform::CCanvasGroup>()->Alpha(), 1.0f);
    EXPECT_FALSE(group->Object().GetComponent<Platform::CLayoutElement>()->IgnoreLayout());
    // The pack of the entry shown again catches up with its record at this opening.
    Reopen();
    EXPECT_EQ(Label(Pack(EShopItem::SmallCrystalPack)), "0/2");
}

TEST_F(MenuShopTest, TheScrolledContentIsAsTallAsTheShownEntriesAndTheirGaps)
{
    CMenuShop* shop = Open();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->scrollRect, nullptr);
    ASSERT_NE(shop->layoutGroup, nullptr);
    Platform::CRectTransform& content = Platform::CRectTransform::Of(shop->layoutGroup->Object());
    EXPECT_EQ(shop->scrollRect->Content(), &content);
    // Top and bottom padding add up to the 20 that appears in each expected height.
    shop->layoutGroup->SetPadding({.Top = 12.0f, .Bottom = 8.0f});
    const float width = content.SizeDelta().x;
    const float spacing = shop->layoutGroup->Spacing();
    const float coins = shop->Items()[0]->RectTransform()->Size().y;
    const float packs = shop->Items()[1]->RectTransform()->Size().y;
    // With no gap between entries the cases could not tell whether the spacing is counted
    // correctly.
    ASSERT_GT(spacing, 0.0f);

    // Spacing counts between shown entries, so it appears once when both are shown and not at all
    // for a single one. With both hidden the padding alone remains.
    const struct
    {
        bool Coins;
        bool Packs;
        float Height;
    } cases[] = {{true, true, 20.0f + coins + spacing + packs},
                 {false, true, 20.0f + packs},
                 {true, false, 20.0f + coins},
                 {false, false, 20.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.Coins << c.Packs);
        shop->Items()[0]->SetActive(c.Coins);
        shop->Items()[1]->SetActive(c.Packs);
        // The new height is expected after an opening, not straight after SetActive.
        Reopen();
        EXPECT_FLOAT_EQ(content.SizeDelta().y, c.Height);
        EXPECT_FLOAT_EQ(content.SizeDelta().x, width) << "the width is kept";
    }
}

TEST_F(MenuShopTest, AFailedAdPaysNothingAndThePackCanBePressedAgain)
{
    // With the free claim used up, the press asks for an ad, which can then fail.
    data.Ads()[EAdSourceRewarded::SmallCrystalsPack].SetRewardIsTaken();
    ASSERT_NE(Open(), nullptr);
    CMenuShopCurrencyPackForAd& pack = Pack(EShopItem::SmallCrystalPack);
    const int crystals = data.Currency().GetCurrency(ECurrency::HardCurrency).Value;
    Press(pack);
    EXPECT_TRUE(pack.IsAdRunning());
    Press(pack);
    EXPECT_EQ(ads.sources.size(), 1u) << "one ad at a time";
    ads.Fail();
    EXPECT_EQ(data.Currency().GetCurrency(ECurrency::HardCurrency).Value, crystals);
    // A failed ad does not use up one of the day's two.
    EXPECT_EQ(Label(pack), "0/2");
    Press(pack);
    EXPECT_EQ(ads.sources.size(), 2u);
}

TEST_F(MenuShopTest, ARunThatCrossesMidnightStartsTheNewDaysCount)
{
    // One minute before midnight; the advance of 120 seconds below lands one minute into the next
    // day.
    clock.SetTimeOfDay(Pexora::CTime::kSecondsPerDay - 60);
    CPlayerDataAd& record = data.Ads()[EAdSourceRewarded::SmallCoinsPack];
    record.SetRewardIsTaken();
    // Two ads on the same day reach the limit, so the pack starts this test shut.
    record.SetAdWatched(CTime::GetDay());
    record.SetAdWatched(CTime::GetDay());
    ASSERT_NE(Open(), nullptr);
    CMenuShopCurrencyPackForAd& pack = Pack(EShopItem::SmallCoinsPack);
    EXPECT_FALSE(Clickable(pack));

    clock.Advance(120);
    // Without a new opening the press already counts for the new day.
    Press(pack);
    ASSERT_EQ(ads.sources.size(), 1u);
    ads.Finish();
    // One and not three: the two ads of the day before are dropped before the new one is counted.
    EXPECT_EQ(record.AdsWatchedCount(), 1);
    EXPECT_EQ(Label(pack), "1/2");
    EXPECT_TRUE(Clickable(pack));

    clock.Advance(Pexora::CTime::kSecondsPerDay);
    Reopen();
    EXPECT_EQ(Label(Pack(EShopItem::SmallCoinsPack)), "0/2") << "and a later opening the next day's";
}

TEST_F(MenuShopTest, TheShopOpensFromLevelSevenAfterTheTutorialOnly)
{
    // The tutorial is done here, so the level alone causes the refusal; the second part swaps the
    // two. The tooltip texts tell the two reasons apart.
    data.Progress().SetLevel(kLevel - 1);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(tooltip->tooltipText.Text(), "Unlocks at level 7");

    data.Progress().SetLevel(kLevel);
    data.Progress().SetTutorialState(ETutorialState::OpenDailyChallenge);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(tooltip->tooltipText.Text(), "Not available right now");

    data.Progress().SetTutorialState(ETutorialState::Done);
    EXPECT_NE(Open(), nullptr);
}
}  // namespace
}  // namespace PexoraTest
