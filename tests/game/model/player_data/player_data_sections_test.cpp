/*
 * Checks the sections of the player data one at a time: currency, progress, settings, the other
 * section, profile, ads and challenges. Each test gets fresh data built with recording hooks,
 * calls one section and compares its state with the sounds, analytics levels and events that were
 * recorded. Many tests look at the silent paths as well, since loading and refused operations must
 * not raise what a real change raises. The settings tests also read the shared device and graphics
 * objects, where a chosen quality takes effect. Some sections depend on each other: the other
 * section compares what it stored with the level held by progress.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/model/systems/time.h"
#include "platform/object/object.h"
#include "tests/common/log_capture.h"
#include "tests/game/model/player_data/player_data_fixture.h"

namespace
{
using namespace Pexora;
using Platform::CGraphicsSettings;

class PlayerDataSectionsTest : public PexoraTest::CPlayerDataTest
{
protected:
    void SetUp() override
    {
        CPlayerDataTest::SetUp();
        // The hooks are filled in before MakeData, so the data has them from the start.
        hooks.PlaySound = [this](EAudio sound) { sounds.push_back(sound); };
        hooks.SetAnalyticsLevel = [this](int level) { analyticsLevels.push_back(level); };
        data = MakeData();
        // Subscribed once the data is built, so what happens during construction isn't recorded.
        data->Currency().OnCurrencyChanged.AddListener(
            VelmoEngine::CAction<SCurrency, SCurrencyChangeData>::Keyed(
                this,
                [this](SCurrency total, SCurrencyChangeData change) {
                    changes.push_back({total, change});
                }));
    }

    // One raised event: the balance after the change together with the change itself, whose
    // difference is negative for spending.
    struct SChange
    {
        SCurrency Total;
        SCurrencyChangeData Change;
    };

    std::unique_ptr<CPlayerData> data;
    std::vector<SChange> changes;
    std::vector<EAudio> sounds;
    std::vector<int> analyticsLevels;
};

TEST_F(PlayerDataSectionsTest, AddingNothingOrLessChangesNothingAndRaisesNothing)
{
    data->Currency().AddCurrency(ECurrency::SoftCurrency, 0);
    data->Currency().AddCurrency(ECurrency::SoftCurrency, -5);
    EXPECT_TRUE(changes.empty());
    // No entry is created for a refused amount: the lookup returns a default value and the list
    // stays empty.
    EXPECT_EQ(data->Currency().GetCurrency(ECurrency::SoftCurrency), SCurrency{});
    EXPECT_TRUE(data->Currency().GetCurrencies().empty());
}

TEST_F(PlayerDataSectionsTest, AddingWithAParticleSourcePlaysTheCoinSoundOnceAndPassesTheSource)
{
    const Platform::CTransform& source = World().CreateObject("Counter").Transform();
    // Only this call has a source, so two additions give one sound but two events. The second
    // event carries the new total, 7 + 3 = 10, and its own difference of 3.
    data->Currency().AddCurrency(SCurrency{ECurrency::HardCurrency, 7}, &source);
    data->Currency().AddCurrency(ECurrency::HardCurrency, 3);
    EXPECT_EQ(sounds, std::vector{EAudio::Coins});
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].Change.RectTransform, &source);
    EXPECT_EQ(changes[1].Total, (SCurrency{ECurrency::HardCurrency, 10}));
    EXPECT_EQ(changes[1].Change.ValueDifference, 3);
}

TEST_F(PlayerDataSectionsTest, SpendingChecksTheTotalOnlyWhenAsked)
{
    CPlayerDataCurrency& currency = data->Currency();
    EXPECT_FALSE(currency.TrySpendCurrency(ECurrency::HardCurrency, 1)) << "no entry yet";
    currency.AddCurrency(ECurrency::HardCurrency, 9);
    changes.clear();
    // A refused spend of 10 out of 9 leaves the balance alone and raises no event.
    EXPECT_FALSE(currency.TrySpendCurrency(ECurrency::HardCurrency, 10));
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(currency.HaveCurrency(ECurrency::HardCurrency, 10));

    // Brings the balance to exactly 10, the edge case: spending the whole balance is allowed and
    // leaves 0.
    currency.AddCurrency(ECurrency::HardCurrency, 1);
    changes.clear();
    EXPECT_TRUE(currency.TrySpendCurrency(ECurrency::HardCurrency, 10));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Total.Value, 0);
    EXPECT_EQ(changes[0].Change.ValueDifference, -10);
    // Spending nothing succeeds but isn't a change, so the event count stays at 1.
    EXPECT_TRUE(currency.TrySpendCurrency(ECurrency::HardCurrency, 0));
    EXPECT_EQ(changes.size(), 1u);

    // This call has no check: from 0 it goes to -4. Callers that must not overdraw need
    // TrySpendCurrency or a HaveCurrency test first.
    currency.SpendCurrency(ECurrency::HardCurrency, 4);
    EXPECT_EQ(currency.GetCurrency(ECurrency::HardCurrency).Value, -4) << "SpendCurrency may overdraw";
}

TEST_F(PlayerDataSectionsTest, CurrenciesKeepTheOrderOfFirstUseAndLoadingRaisesNothing)
{
    // Hard currency is added first and stays first, although its stored number, 2, is higher than
    // soft currency's 1.
    data->Currency().AddCurrency(ECurrency::HardCurrency, 1);
    data->Currency().AddCurrency(ECurrency::SoftCurrency, 2);
    const std::vector<SCurrency> expected{{ECurrency::HardCurrency, 1}, {ECurrency::SoftCurrency, 2}};
    EXPECT_EQ(data->Currency().GetCurrencies(), expected);

    changes.clear();
    // Loading replaces the whole list, so the hard entry is gone. Of two entries for the same
    // currency the first wins: 80 stays, and the 1 is neither added nor used instead.
    data->Currency().Deserialize({{{ECurrency::SoftCurrency, 80}, {ECurrency::SoftCurrency, 1}}});
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(data->Currency().GetCurrencies(), (std::vector<SCurrency>{{ECurrency::SoftCurrency, 80}}));
}

TEST_F(PlayerDataSectionsTest, BattlesMoveTheCountersAndADrawCountsAsADefeat)
{
    std::vector<int> levels;
    CPlayerDataProgress& progress = data->Progress();
    progress.OnLevelChanged.AddListener(
        VelmoEngine::CAction<int>::Keyed(this, [&levels](int level) { levels.push_back(level); }));

    // A new player is at level 1, so two victories report 2 and then 3, to the listener and to
    // analytics alike.
    progress.CompleteBattle(EBattleResult::Victory);
    progress.CompleteBattle(EBattleResult::Victory);
    EXPECT_EQ(progress.Level(), 3);
    EXPECT_EQ(progress.VictorySeries(), 2);
    EXPECT_EQ(levels, (std::vector{2, 3}));
    EXPECT_EQ(analyticsLevels, (std::vector{2, 3}));

    // Neither a draw nor a defeat moves the level, so it stays at 3 after four battles while
    // ArenaRound reads 4. Both raise the defeat series, to 2, and clear both victory series.
    progress.CompleteBattle(EBattleResult::Draw);
    progress.CompleteBattle(EBattleResult::Defeat);
    EXPECT_EQ(progress.Level(), 3);
    EXPECT_EQ(progress.ArenaRound(), 4);
    EXPECT_EQ(progress.VictoryCount(), 2);
    EXPECT_EQ(progress.DefeatCount(), 2);
    EXPECT_EQ(progress.DefeatSeries(), 2);
    EXPECT_EQ(progress.VictorySeries(), 0);
    EXPECT_EQ(progress.VictorySeriesDaily(), 0);

    // The series exclude each other: one victory ends the run of defeats.
    progress.CompleteBattle(EBattleResult::Victory);
    EXPECT_EQ(progress.DefeatSeries(), 0);
}

TEST_F(PlayerDataSectionsTest, PlainSettersRaiseNothingAndNamedOperationsRaise)
{
    std::vector<int> levels;
    std::vector<ETutorialState> states;
    CPlayerDataProgress& progress = data->Progress();
    progress.OnLevelChanged.AddListener(
        VelmoEngine::CAction<int>::Keyed(this, [&levels](int level) { levels.push_back(level); }));
    progress.OnTutorialChanged.AddListener(VelmoEngine::CAction<ETutorialState>::Keyed(
        this, [&states](ETutorialState state) { states.push_back(state); }));

    // Setting the level directly or loading it stays silent; the level event belongs to finishing
    // a battle.
    progress.SetLevel(9);
    data->Progress().Deserialize(progress.Serialize());
    EXPECT_TRUE(levels.empty());
    // This setter does raise its event, unlike SetLevel above, so listeners hear of each tutorial
    // step set this way.
    progress.SetTutorialState(ETutorialState::MergeUnit);
    EXPECT_EQ(states, std::vector{ETutorialState::MergeUnit});

    progress.BuyUnit(EUnitType::Melee);
    progress.BuyUnit(EUnitType::Range);
    // A boss is neither melee nor ranged, so this purchase leaves both counters at 1.
    progress.BuyUnit(EUnitType::Boss);
    progress.UpdateStatistics(12, 1);
    EXPECT_EQ(progress.BoughtUnitsMelee(), 1);
    EXPECT_EQ(progress.BoughtUnitsRange(), 1);
    EXPECT_EQ(progress.KilledUnits(), 12);
    EXPECT_EQ(progress.KilledBosses(), 1);
}

TEST_F(PlayerDataSectionsTest, TheDefaultQualityFollowsTheDeviceMemory)
{
    struct SCase
    {
        int MemoryMb;
        ESettingsQuality Expected;
    };
    // The limits belong to the lower quality: 1800 MB is still Low and 3500 MB still Medium, and
    // one more megabyte moves up a step.
    for (const SCase& c : {SCase{1800, ESettingsQuality::Low}, SCase{1801, ESettingsQuality::Medium},
                           SCase{3500, ESettingsQuality::Medium}, SCase{3501, ESettingsQuality::Epic}})
    {
        Platform::CDevice::Get().SetSystemMemoryMb(c.MemoryMb);
        EXPECT_EQ(CPlayerDataSettings::GetDefaultQuality(), c.Expected) << c.MemoryMb;
    }
}

TEST_F(PlayerDataSectionsTest, AQualityChangeAppliesFrameRateKeywordsAndLevelOnce)
{
    CGraphicsSettings& graphics = CGraphicsSettings::Get();
    CPlayerDataSettings& settings = data->Settings();
    std::vector<ESettingsQuality> raised;
    settings.OnQualityChange.AddListener(VelmoEngine::CAction<ESettingsQuality>::Keyed(
        this, [&raised](ESettingsQuality quality) { raised.push_back(quality); }));
    // Building the data has already applied the default quality, so the frame rate, level and
    // keywords are checked before any change is made.
    ASSERT_EQ(settings.Quality(), ESettingsQuality::Epic) << "4000 MB";
    EXPECT_EQ(graphics.TargetFrameRate(), 60);
    EXPECT_EQ(graphics.QualityLevel(), 2);
    // The keywords add up: Epic turns on both, Medium only the medium one, and Low neither.
    EXPECT_TRUE(graphics.IsKeywordEnabled("_QUALITY_MEDIUM"));
    EXPECT_TRUE(graphics.IsKeywordEnabled("_QUALITY_HIGH"));

    // Asking for the quality already in use is ignored, so listeners aren't told of a change that
    // didn't happen.
    settings.ChangeQuality(ESettingsQuality::Epic);
    EXPECT_TRUE(raised.empty());

    // SetQuality applies the graphics state and raises the event as well, which is why Medium
    // appears first in the list checked below.
    settings.SetQuality(ESettingsQuality::Medium);
    EXPECT_EQ(graphics.QualityLevel(), 1);
    EXPECT_TRUE(graphics.IsKeywordEnabled("_QUALITY_MEDIUM"));
    EXPECT_FALSE(graphics.IsKeywordEnabled("_QUALITY_HIGH"));

    settings.ChangeQuality(ESettingsQuality::Low);
    EXPECT_FALSE(graphics.IsKeywordEnabled("_QUALITY_MEDIUM"));
    EXPECT_EQ(graphics.TargetFrameRate(), 60);

    // The screen's refresh rate is picked up when a quality is applied: the change to Epic moves
    // the target from 60 to 120.
    graphics.SetScreenRefreshRate(120);
    settings.ChangeQuality(ESettingsQuality::Epic);
    EXPECT_EQ(graphics.TargetFrameRate(), 120);
    EXPECT_EQ(raised, (std::vector{ESettingsQuality::Medium, ESettingsQuality::Low, ESettingsQuality::Epic}));

    PexoraTest::CLogCapture log;
    // None has the value 0 and isn't a usable quality. It is logged and dropped, leaving Epic in
    // place and raising nothing.
    settings.ChangeQuality(ESettingsQuality::None);
    EXPECT_EQ(settings.Quality(), ESettingsQuality::Epic);
    EXPECT_EQ(log.Count("Unknown graphics quality 0"), 1u);
}

TEST_F(PlayerDataSectionsTest, AStoredQualityOutsideLowToEpicIsClampedOnLoad)
{
    struct SCase
    {
        int Stored;
        ESettingsQuality Expected;
    };
    // Values under the range become Low and values over it Epic: 0 and -3 go up, 4 comes down. The
    // valid 2 is kept and must not be logged.
    for (const SCase& c : {SCase{0, ESettingsQuality::Low}, SCase{-3, ESettingsQuality::Low},
                           SCase{4, ESettingsQuality::Epic}, SCase{2, ESettingsQuality::Medium}})
    {
        // Created anew for each case, so a message from one stored value can't count for the next.
        PexoraTest::CLogCapture log;
        // The two flags are sound and music. They are opposites here, so a swap would show, and
        // they must load even when the quality beside them is out of range.
        data->Settings().Deserialize({static_cast<ESettingsQuality>(c.Stored), false, true});
        EXPECT_EQ(data->Settings().Quality(), c.Expected) << c.Stored;
        EXPECT_EQ(log.Contains("graphics quality"), c.Stored != 2) << c.Stored;
        EXPECT_GT(data->Settings().ScreenDownsample(), 0.0f) << c.Stored;
        EXPECT_FALSE(data->Settings().SoundEnabled());
        EXPECT_TRUE(data->Settings().MusicEnabled());
    }
}

TEST_F(PlayerDataSectionsTest, TheRenderWidthIsCappedPerQuality)
{
    CGraphicsSettings::Get().SetScreenSize({600, 1000});
    // Low comes first because the data starts at Epic and a request for the current quality is
    // ignored; in this order each step is a real change. A 600 wide screen is under every cap, so
    // the scale stays at 1 and is never raised.
    for (const ESettingsQuality quality :
         {ESettingsQuality::Low, ESettingsQuality::Medium, ESettingsQuality::Epic})
    {
        data->Settings().ChangeQuality(quality);
        EXPECT_FLOAT_EQ(data->Settings().ScreenDownsample(), 1.0f);
    }

    CGraphicsSettings::Get().SetScreenSize({1080, 1920});
    data->Settings().ChangeQuality(ESettingsQuality::Low);
    // Low caps the width at 720, so 1080 is scaled by two thirds and the height follows: 1920
    // becomes 1280. Epic caps the same screen at 920.
    EXPECT_FLOAT_EQ(data->Settings().ScreenDownsample(), 720.0f / 1080.0f);
    EXPECT_EQ(data->Settings().RawScreenSize(), Vector2Int(720, 1280));
    data->Settings().ChangeQuality(ESettingsQuality::Epic);
    EXPECT_EQ(data->Settings().RawScreenSize().x, 920);
}

TEST_F(PlayerDataSectionsTest, FeatureFlagsAndTimesOfTheOtherSection)
{
    CPlayerDataOther& other = data->Other();
    // -1 means nothing has been claimed yet, which leaves 0 free for the first claim.
    EXPECT_EQ(other.LastClaimedTreasureHuntRewardIndex(), -1);
    data->Progress().SetLevel(5);
    EXPECT_FALSE(other.RateUsSeen());
    // Stores the level at which the prompt was seen, not a plain flag. It counts as seen while the
    // player is at level 5 and is due again at level 6, with no reset needed.
    other.SetRateUsSeen();
    EXPECT_TRUE(other.RateUsSeen());
    data->Progress().SetLevel(6);
    EXPECT_FALSE(other.RateUsSeen());
    // Takes the level from the progress section, so it stores the 6 set above.
    other.SetNewLocationSeen();
    EXPECT_EQ(other.NewLocationSeenAtLevel(), 6);

    // Each claim moves the index up by one, from -1 to 0 to 1, and the day is overwritten by the
    // latest claim.
    other.SetLastClaimedTreasureHuntReward(738000);
    other.SetLastClaimedTreasureHuntReward(738001);
    EXPECT_EQ(other.LastClaimedTreasureHuntRewardIndex(), 1);
    EXPECT_EQ(other.LastClaimedTreasureHuntRewardDay(), 738001);
    other.ResetLastClaimedTreasureHuntReward();
    EXPECT_EQ(other.LastClaimedTreasureHuntRewardIndex(), -1);
}

TEST_F(PlayerDataSectionsTest, ANewProfileHasAShortIdARandomSeedAndTheTimeOfNow)
{
    // The data was built in SetUp, before this reading, and both of its times must equal it
    // exactly.
    const int64_t now = CTime::GetTime();
    const CPlayerDataProfile& profile = data->Profile();
    EXPECT_EQ(profile.Id().size(), 12u);
    EXPECT_GE(profile.Seed(), 0);
    EXPECT_EQ(profile.PlayerGeneratedTime(), now);
    EXPECT_EQ(profile.SaveTime(), now);
    // A second set of data must get an id of its own, so the id can't be a constant or depend on
    // the time alone.
    EXPECT_NE(MakeData()->Profile().Id(), profile.Id());
}

TEST_F(PlayerDataSectionsTest, AFreeRewardExistsOnlyForTheWheelAndTheSmallPacks)
{
    CPlayerDataAds& ads = data->Ads();
    // Looking up a source creates its record when there is none. A source without a free reward
    // starts out marked as taken, so callers can test the same flag for any source.
    EXPECT_FALSE(ads[EAdSourceRewarded::SmallCoinsPack].IsFreeRewardTaken());
    EXPECT_FALSE(ads[EAdSourceRewarded::ArenaWheel].IsFreeRewardTaken());
    EXPECT_TRUE(ads[EAdSourceRewarded::BuyUnit].IsFreeRewardTaken());
    CPlayerDataAd& pack = ads[EAdSourceRewarded::SmallCoinsPack];
    pack.SetRewardIsTaken();
    EXPECT_TRUE(ads[EAdSourceRewarded::SmallCoinsPack].IsFreeRewardTaken());
    EXPECT_EQ(&ads[EAdSourceRewarded::SmallCoinsPack], &pack) << "one record per source";
    // Three sources were looked up, so there are three records; repeated lookups added none.
    EXPECT_EQ(ads.GetAll().size(), 3u);
}

TEST_F(PlayerDataSectionsTest, TheWatchedCountBelongsToTheDayOfTheLastAd)
{
    CPlayerDataAd& ad = data->Ads()[EAdSourceRewarded::TreasureHunt];
    ad.SetAdWatched(10);
    ad.SetAdWatched(10);
    // The reset compares days: on day 10, the day of the last ad, it does nothing and the count
    // stays at 2.
    ad.TryResetWatchedCount(10);
    EXPECT_EQ(ad.AdsWatchedCount(), 2);

    // The first ad of a new day starts the count again instead of adding to yesterday's.
    ad.SetAdWatched(11);
    EXPECT_EQ(ad.AdsWatchedCount(), 1);
    EXPECT_EQ(ad.LastDayWatched(), 11);

    // On a later day the reset clears the count even though no new ad was watched.
    ad.TryResetWatchedCount(12);
    EXPECT_EQ(ad.AdsWatchedCount(), 0);
}

TEST_F(PlayerDataSectionsTest, AnAdSourceListedTwiceKeepsItsFirstEntry)
{
    PexoraTest::CLogCapture log;
    // The values are the source, the free reward flag, the watched count and the last day. The
    // second entry differs in all but the source, so the count of 1 shows which one was kept.
    data->Ads().Deserialize(
        {{{EAdSourceRewarded::ArenaWheel, true, 1, 7}, {EAdSourceRewarded::ArenaWheel, false, 4, 8}}});
    EXPECT_TRUE(log.Contains("ad source ArenaWheel twice"));
    ASSERT_EQ(data->Ads().GetAll().size(), 1u);
    EXPECT_EQ(data->Ads()[EAdSourceRewarded::ArenaWheel].AdsWatchedCount(), 1);
}

TEST_F(PlayerDataSectionsTest, NewChallengesComeInTheOrderGivenAndFresh)
{
    CPlayerDataChallenges& challenges = data->Challenges();
    // This first set is given progress and a taken reward so that the next GenerateNew has
    // something to clear; the list must be replaced, not extended.
    const std::array first{EDailyChallenge::WinBattles, EDailyChallenge::Pexora};
    challenges.GenerateNew(first);
    challenges.DailyChallenges()[0].AddProgress(2);
    challenges.DailyChallenges()[0].SetDoubleRewardTaken();

    // CompleteAll is placed in the middle on purpose for the order check: it gets no special
    // position, and the result follows the input index by index.
    const std::array ids{EDailyChallenge::KillBosses, EDailyChallenge::CompleteAll, EDailyChallenge::BuyAnts,
                         EDailyChallenge::WatchAds};
    challenges.GenerateNew(ids);
    // Stops the test if the size is wrong, because the loop below indexes the challenges by the
    // ids' positions.
    ASSERT_EQ(challenges.DailyChallenges().size(), 4u);
    for (size_t i = 0; i < ids.size(); ++i)
    {
        const CDailyChallenge& challenge = challenges.DailyChallenges()[i];
        EXPECT_EQ(challenge.Id(), ids[i]);
        EXPECT_EQ(challenge.CurrentProgress(), 0);
        EXPECT_FALSE(challenge.RewardTaken());
        EXPECT_FALSE(challenge.DoubleRewardTaken());
    }
}
}  // namespace
