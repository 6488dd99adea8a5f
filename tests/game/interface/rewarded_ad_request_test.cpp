#include "game/interface/rewarded_ad_request.h"

#include <gtest/gtest.h>

#include "tests/common/fake_rewarded_ads.h"

namespace
{
using Pexora::CRewardedAdRequest;
using Pexora::EAdSourceRewarded;
using PexoraTest::CFakeRewardedAds;

// Taps while the ad plays ask for no second one; whatever the answer, the offer can be taken again,
// and only a watched ad pays.
TEST(RewardedAdRequestTest, OneAdAtATimeAndTheOfferOpensAgainAfterEitherAnswer)
{
    struct SCase
    {
        const char* Name;
        bool Watched;
    };
    for (const SCase& c : {SCase{"watched", true}, SCase{"failed", false}})
    {
        CFakeRewardedAds ads;
        CRewardedAdRequest request;
        int paid = 0;
        auto pay = [&paid] { ++paid; };

        request.TryPlay(&ads, EAdSourceRewarded::SmallCoinsPack, pay);
        request.TryPlay(&ads, EAdSourceRewarded::SmallCoinsPack, pay);
        EXPECT_TRUE(request.IsProcessing()) << c.Name;
        EXPECT_EQ(ads.Sources.size(), 1u) << c.Name;

        if (c.Watched)
            ads.Finish();
        else
            ads.Fail();
        EXPECT_FALSE(request.IsProcessing()) << c.Name;
        EXPECT_EQ(paid, c.Watched ? 1 : 0) << c.Name;

        request.TryPlay(&ads, EAdSourceRewarded::SmallCoinsPack, pay);
        EXPECT_EQ(ads.Sources.size(), 2u) << c.Name;
    }
}

// With no ads to ask, nothing is held: the offer is not locked waiting for an answer that never comes.
TEST(RewardedAdRequestTest, WithoutAdsNothingIsAskedNorHeld)
{
    CRewardedAdRequest request;
    bool paid = false;
    request.TryPlay(nullptr, EAdSourceRewarded::SmallCoinsPack, [&paid] { paid = true; });
    EXPECT_FALSE(request.IsProcessing());
    EXPECT_FALSE(paid);
}
}  // namespace
